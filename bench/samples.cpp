/*
 * Makes sample texts and files on first request and hands out the stored ones afterwards, keyed by
 * size and line breaks. A file is written from the text of the same key, so asking for a file also
 * creates and keeps its text.
 */
#include "samples.h"

#include "plain_file_io.h"

namespace quorvel::bench {

// The reference stays valid while this object lives, since a std::map does not move its entries
// when others are added.
const AnsiText& Samples::text(std::size_t size, LineBreaks breaks)
{
    const Key key{size, breaks};
    auto found = texts_.find(key);
    if (found == texts_.end())
        found = texts_.emplace(key, sampleText(size, breaks)).first;
    return found->second;
}

const std::filesystem::path& Samples::file(std::size_t size, LineBreaks breaks)
{
    const Key key{size, breaks};
    auto found = files_.find(key);
    if (found == files_.end()) {
        const std::string name = "sample-" + std::to_string(size) +
                                 (breaks == LineBreaks::CrLf ? "-lines" : "-one-line") + ".txt";
        const std::filesystem::path path = outputPath(name);
        // Written before it is entered in files_, so a failed write leaves no entry and the next
        // call tries again.
        writeNewFile(path, text(size, breaks), {});
        found = files_.emplace(key, path).first;
    }
    return found->second;
}

std::filesystem::path Samples::outputPath(const std::string& name) const
{
    return folder_.path() / name;
}

} // namespace quorvel::bench
