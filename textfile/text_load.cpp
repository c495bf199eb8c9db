#include "text_load.h"

#include "file_message.h"
#include "native_file.h"

namespace quorvel {
namespace {

// Reads into buffer, which the caller has sized to what the file measured,
// until the end of the file or a failure; returns the reason of a failure.
// A file that grew since it was measured is read on, but no further than
// just past limit.
std::optional<std::string> readAll(InputFile& file, AnsiText& buffer, std::size_t limit)
{
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const auto got = file.read(buffer.data() + filled, buffer.size() - filled);
        if (!got)
            return file.failure();
        if (*got == 0)
            break;
        filled += *got;
    }
    buffer.resize(filled);
    // The end of the file is confirmed through a small buffer of its own, so
    // that the usual case never grows the text and copies it.
    char more[64 * 1024];
    while (buffer.size() <= limit) {
        const auto got = file.read(more, sizeof more);
        if (!got)
            return file.failure();
        if (*got == 0)
            break;
        buffer.append(more, *got);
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
    // Room for the CR LF that may be appended, so that it costs no copy.
    result.text.reserve(static_cast<std::size_t>(input.size()) + 2);
    result.text.resize(static_cast<std::size_t>(input.size()));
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
