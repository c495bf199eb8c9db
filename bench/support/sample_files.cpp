#include "sample_files.h"

#include "plain_file_io.h"

namespace quorvel::bench {

const AnsiText& SampleFiles::text(std::size_t size, LineBreaks breaks)
{
    const Key key{size, breaks};
    auto found = texts_.find(key);
    if (found == texts_.end())
        found = texts_.emplace(key, sampleText(size, breaks, shape_)).first;
    return found->second;
}

const std::filesystem::path& SampleFiles::file(std::size_t size, LineBreaks breaks)
{
    const Key key{size, breaks};
    auto found = files_.find(key);
    if (found == files_.end()) {
        const std::filesystem::path path =
            scratchPath("sample-" + std::to_string(size) + "-" + lineBreaksName(breaks) + ".txt");
        if (const auto kept = texts_.find(key); kept != texts_.end())
            writeNewFile(path, kept->second, {});
        else
            writeNewFile(path, sampleText(size, breaks, shape_), {});
        found = files_.emplace(key, path).first;
    }
    return found->second;
}

std::filesystem::path SampleFiles::scratchPath(const std::string& name) const
{
    return folder_.path() / name;
}

} // namespace quorvel::bench
