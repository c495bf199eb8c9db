#pragma once

#include "ansi_text.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <utility>

namespace quorvel::bench {

enum class LineBreaks
{
    CrLf, // lines of 60 to 80 bytes, CR LF included
    None, // one line, as cipher output is
};

const char* lineBreaksName(LineBreaks breaks);

// size bytes of words in a single-byte code page: lower-case letters, one in
// sixteen from the upper half (codes 192 to 255), blanks between words. The
// same arguments always give the same bytes.
AnsiText sampleText(std::size_t size, LineBreaks breaks);

// A fresh folder under the temporary folder holding sample files, each
// written once when first asked for; removed with everything in it when the
// object goes.
class SampleFiles
{
  public:
    SampleFiles();
    SampleFiles(const SampleFiles&) = delete;
    SampleFiles& operator=(const SampleFiles&) = delete;
    ~SampleFiles();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file(std::size_t size, LineBreaks breaks);
    // A path in the folder for a file the caller writes.
    std::filesystem::path scratchPath(const std::string& name) const;

  private:
    std::filesystem::path folder_;
    std::map<std::pair<std::size_t, LineBreaks>, std::filesystem::path> files_;
};

} // namespace quorvel::bench
