// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_load.h"

#include "file_message.h"
#include "input_file.h"

#include <algorithm>

namespace quorvel {
namespace {

// Reads the rest of the file onto the end of buffer, straight into the
// text's own bytes, until the end of the file or a failure; returns the
// reason of a failure. A file that grew since it was measured is read on,
// but no further than just past limit.
std::optional<std::string> readAll(InputFile& file, TextBuffer& buffer, std::size_t limit)
{
    constexpr std::size_t kPiece = 256 * 1024;
    while (buffer.size() <= limit) {
        const std::size_t at = buffer.size();
        // Within the room made for the file's size, so that the bytes never move.
        const std::size_t room = buffer.capacity() > at ? buffer.capacity() - at : kPiece;
        char* const into = buffer.grow(room);
        const std::optional<std::size_t> got = file.read(into, room);
        buffer.truncate(at + got.value_or(0));
        if (!got)
            return file.failure();
        if (*got == 0)
            break;
    }
    return std::nullopt;
}

LoadResult failure(const std::filesystem::path& file, std::string_view verb,
                   std::string_view reason)
{
    return LoadResult{TextBuffer(), fileMessage(verb, file, reason)};
}

constexpr std::string_view kTooLarge = "the file is larger than 256 MiB";

// Ends the text with CR LF unless it is empty or ends so already.
void appendFinalLineEnd(TextBuffer& bytes)
{
    if (bytes.empty() || bytes.view().ends_with("\r\n"))
        return;
    bytes.append("\r\n");
}

} // namespace

LoadResult readTextFile(const std::filesystem::path& file)
{
    InputFile::Opened opened = InputFile::open(file);
    if (!opened.file)
        return failure(file, "Cannot open", opened.reason);
    InputFile& input = *opened.file;
    if (input.size() > kMaxLoadBytes)
        return failure(file, "Cannot open", kTooLarge);

    // Room for the CR LF that may be appended, and for the read that finds
    // the end of the file, so that neither costs a copy.
    LoadResult result{TextBuffer::withRoom(static_cast<std::size_t>(input.size()) + 2), {}};
    if (auto reason = readAll(input, result.text, kMaxLoadBytes))
        return failure(file, "Cannot read", *reason);
    if (result.text.size() > kMaxLoadBytes)
        return failure(file, "Cannot open", kTooLarge);

    appendFinalLineEnd(result.text);
    return result;
}

void loadTextFile(const std::filesystem::path& file, CipherControls& controls)
{
    controls.setText(CipherBox::Before, TextBuffer());
    LoadResult result = readTextFile(file);
    if (!result.ok()) {
        controls.showMessage(result.error);
        return;
    }
    controls.setText(CipherBox::Before, std::move(result.text));
}

} // namespace quorvel
