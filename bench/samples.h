#pragma once

#include "ansi_text.h"
#include "sample_text.h"
#include "scratch_folder.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace quorvel::bench {

// The sample texts and files the benchmarks share, made when first asked
// for, so that a filtered run makes only what it uses. The files live in a
// scratch folder that goes with this object.
class Samples
{
  public:
    const AnsiText& text(std::size_t size, LineBreaks breaks);
    // A file holding text(size, breaks).
    const std::filesystem::path& file(std::size_t size, LineBreaks breaks);
    // A path in the scratch folder for a benchmark to write to.
    std::filesystem::path outputPath(const std::string& name) const;

  private:
    using Key = std::pair<std::size_t, LineBreaks>;
    ScratchFolder folder_;
    std::map<Key, AnsiText> texts_;
    std::map<Key, std::filesystem::path> files_;
};

} // namespace quorvel::bench
