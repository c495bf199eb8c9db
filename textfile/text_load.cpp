#include "text_load.h"

#include "file_message.h"
#include "native_file.h"

#include <algorithm>

namespace quorvel {
namespace {

// Reads the rest of the file onto the end of buffer, until the end of the
// file or a failure; returns the reason of a failure. The buffer grows a
// piece at a time, each piece read into while it is still in cache: a
// std::string can't grow without filling what it adds, and filling the whole
// size first would write every byte twice. A file that grew since it was
// measured is read on, but no further than just past limit.
std::optional<std::string> readAll(InputFile& file, AnsiText& buffer, std::size_t limit)
{
    constexpr std::size_t kPiece = 256 * 1024;
    while (buffer.size() <= limit) {
        const std::size_t at = buffer.size();
        // Within what was reserved, so that growing never moves the bytes.
        const std::size_t room = buffer.capacity() > at ? buffer.capacity() - at : kPiece;
        buffer.resize(at + std::min(kPiece, room));
        const std::optional<std::size_t> got = file.read(buffer.data() + at, buffer.size() - at);
        if (!got) {
            buffer.resize(at);
            return file.failure();
        }
        buffer.resize(at + *got);
        if (*got == 0)
            break;
    }
    return std::nullopt;
}

LoadResult failure(const std::filesystem::path& file, std::string_view verb,
                   std::string_view reason)
{
    return LoadResult{AnsiText(), fileMessage(verb, file, reason)};
}

constexpr std::string_view kTooLarge = "the file is larger than 256 MiB";

} // namespace

void appendFinalLineEnd(AnsiText& bytes)
{
    if (bytes.empty())
        return;
    if (bytes.size() >= 2 && bytes[bytes.size() - 2] == '\r' && bytes.back() == '\n')
        return;
    bytes.append("\r\n");
}

LoadResult readTextFile(const std::filesystem::path& file)
{
    InputFile::Opened opened = InputFile::open(file);
    if (!opened.file)
        return failure(file, "Cannot open", opened.reason);
    InputFile& input = *opened.file;
    if (input.size() > kMaxLoadBytes)
        return failure(file, "Cannot open", kTooLarge);

    LoadResult result;
    // Room for the CR LF that may be appended, and for the read that finds
    // the end of the file, so that neither costs a copy.
    result.text.reserve(static_cast<std::size_t>(input.size()) + 2);
    if (auto reason = readAll(input, result.text, kMaxLoadBytes))
        return failure(file, "Cannot read", *reason);
    if (result.text.size() > kMaxLoadBytes)
        return failure(file, "Cannot open", kTooLarge);

    appendFinalLineEnd(result.text);
    return result;
}

void loadTextFile(const std::filesystem::path& file, CipherControls& controls)
{
    controls.setText(TextBox::Before, AnsiText());
    LoadResult result = readTextFile(file);
    if (!result.ok()) {
        controls.showMessage(result.error);
        return;
    }
    controls.setText(TextBox::Before, std::move(result.text));
}

} // namespace quorvel
