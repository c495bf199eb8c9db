// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "sample_texts.h"
#include "scratch_folder.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace quorvel::bench {

// The sample texts and files of one benchmark program, all of one shape,
// each made when first asked for so that a filtered run makes only what it
// uses. The files live in a scratch folder that goes with this object.
class SampleFiles
{
  public:
    explicit SampleFiles(const testing::TextShape& shape) : shape_(shape) {}

    // Made once, then kept for the benchmarks that work on it in memory.
    const AnsiText& text(std::size_t size, testing::SampleKind kind);
    // A file holding sampleText(size, kind); written once. A text made
    // only for the file is not kept.
    const std::filesystem::path& file(std::size_t size, testing::SampleKind kind);
    // A path in the scratch folder for a benchmark to write to.
    std::filesystem::path scratchPath(const std::string& name) const;

  private:
    using Key = std::pair<std::size_t, testing::SampleKind>;
    testing::TextShape shape_;
    testing::ScratchFolder folder_;
    std::map<Key, AnsiText> texts_;
    std::map<Key, std::filesystem::path> files_;
};

} // namespace quorvel::bench
