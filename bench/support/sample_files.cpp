// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sample_files.h"

#include "plain_file_io.h"

namespace quorvel::bench {

// A map doesn't move its elements when it grows, so the returned reference stays good while other
// texts are added, for as long as this object lives.
const AnsiText& SampleFiles::text(std::size_t size, testing::SampleKind kind)
{
    const Key key{size, kind};
    auto found = texts_.find(key);
    if (found == texts_.end())
        found = texts_.emplace(key, testing::sampleText(size, kind, shape_)).first;
    return found->second;
}

const std::filesystem::path& SampleFiles::file(std::size_t size, testing::SampleKind kind)
{
    const Key key{size, kind};
    auto found = files_.find(key);
    if (found == files_.end()) {
        const std::filesystem::path path = scratchPath("sample-" + std::to_string(size) + "-" +
                                                       testing::sampleKindName(kind) + ".txt");
        // A text already in memory is written as it is. One made here would have the same bytes,
        // since key and shape_ are the same.
        if (const auto kept = texts_.find(key); kept != texts_.end())
            writeNewFile(path, kept->second, {});
        else
            writeNewFile(path, testing::sampleText(size, kind, shape_), {});
        // Entered only once the file is written: if writeNewFile throws, the next call tries again
        // instead of returning the path of a file that is incomplete.
        found = files_.emplace(key, path).first;
    }
    return found->second;
}

std::filesystem::path SampleFiles::scratchPath(const std::string& name) const
{
    // Only joins the names; nothing is created.
    return folder_.path() / name;
}

} // namespace quorvel::bench
