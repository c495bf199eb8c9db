// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_load.h"

#include "buffer_reuse.h"
#include "file_message.h"
#include "free_memory.h"
#include "input_file.h"
#include "size_in_words.h"

#include <algorithm>
#include <limits>
#include <new>

namespace quorvel {
namespace {

std::string noMemoryReason(std::uint64_t size)
{
    return "there is not enough free memory to open a file of " + sizeInWords(size);
}

// Reads the rest of the file onto the end of buffer, straight into the
// text's own bytes, until the end of the file or a failure; returns the
// reason of a failure. A file that grew since it was measured is read on
// while there is memory for it.
std::optional<std::string> readAll(InputFile& file, TextBuffer& buffer)
{
    constexpr std::size_t kPiece = 256 * 1024;
    while (true) {
        const std::size_t at = buffer.size();
        // Within the room made for the file's size, so that the bytes never move.
        const std::size_t room = buffer.capacity() > at ? buffer.capacity() - at : kPiece;
        if (room > std::numeric_limits<std::size_t>::max() - at)
            return noMemoryReason(file.size() + room);
        char* into = nullptr;
        try {
            into = buffer.grow(room);
        } catch (const std::bad_alloc&) {
            return noMemoryReason(at + room);
        }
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
    return LoadResult{TextBuffer(), fileMessage(verb, file, reason), TextBuffer()};
}

// Ends the text with CR LF unless it is empty or ends so already.
void appendFinalLineEnd(TextBuffer& bytes)
{
    if (bytes.empty() || bytes.view().ends_with("\r\n"))
        return;
    bytes.append("\r\n");
}

} // namespace

LoadResult readTextFile(const std::filesystem::path& file, LoadRoom room)
{
    InputFile::Opened opened = InputFile::open(file);
    if (!opened.file)
        return failure(file, "Cannot open", opened.reason);
    InputFile& input = *opened.file;

    // Room for the CR LF that may be appended, and for the read that finds
    // the end of the file, so that neither costs a copy.
    constexpr std::uint64_t kEnd = 2;
    const std::uint64_t fileSize = input.size();
    if (fileSize > std::numeric_limits<std::size_t>::max() - kEnd)
        return failure(file, "Cannot open", noMemoryReason(fileSize));
    const auto textSize = static_cast<std::size_t>(fileSize + kEnd);
    const std::size_t oldRoom = room.old.capacity();
    const std::uint64_t runBytes = room.forRun ? addedBytes(room.runRoom, textSize) : 0;
    const std::uint64_t textBytes = addedBytes(oldRoom, textSize);
    if (!memoryAvailable(textBytes + runBytes,
                         {reusable(oldRoom, textSize) ? 0 : textSize,
                          room.forRun && !reusable(room.runRoom, textSize) ? textSize : 0}))
        return failure(file, "Cannot open", noMemoryReason(fileSize));

    BufferReplacement replaced = replaceBuffer(std::move(room.old), textSize);
    if (!replaced.room)
        return failure(file, "Cannot open", noMemoryReason(fileSize));
    LoadResult result{std::move(*replaced.room), {}, std::move(replaced.freeWhenShown)};
    if (auto reason = readAll(input, result.text)) {
        LoadResult failed = failure(file, "Cannot read", *reason);
        failed.spent = std::move(result.spent);
        return failed;
    }
    try {
        appendFinalLineEnd(result.text);
    } catch (const std::bad_alloc&) {
        LoadResult failed = failure(file, "Cannot open", noMemoryReason(result.text.size()));
        failed.spent = std::move(result.spent);
        return failed;
    }
    return result;
}

void loadTextFile(const std::filesystem::path& file, CipherControls& controls)
{
    // The box is emptied first; its buffer is read into again where it fits.
    LoadRoom room{controls.takeText(CipherBox::Before), controls.bufferRoom(CipherBox::After),
                  true};
    LoadResult result = readTextFile(file, std::move(room));
    if (!result.ok()) {
        controls.freeWhenShown(std::move(result.spent));
        controls.showMessage(result.error);
        return;
    }
    controls.setText(CipherBox::Before, std::move(result.text));
    controls.freeWhenShown(std::move(result.spent));
}

} // namespace quorvel
