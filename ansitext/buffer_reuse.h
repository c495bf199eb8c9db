// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvel {

// How a box's next text, of size bytes, is written over the buffer that held
// its last one, of capacity bytes. The buffer is reused when it has the room
// and not much more: nothing is freed or newly taken, and its pages are
// already there to be written. Otherwise a new buffer is made, with a little
// room to spare (a saved file, ended by its CR LF, then fits again when it is
// loaded back). An old buffer smaller than the new text is freed before the
// new one is made, so that the two are never held at once; a larger one is
// freed only once the new text is shown, since freeing a large buffer takes
// a while and the user would wait for it.
bool reusable(std::size_t capacity, std::size_t size);

// The memory a text of size bytes takes over and above what its box's old
// buffer gives back before it: none when it is reused, the difference when
// the old one is freed first, the whole new buffer when the old one is freed
// after it is shown.
std::uint64_t addedBytes(std::size_t capacity, std::size_t size);

struct BufferReplacement
{
    // Empty, with room for the text; nothing when there was no memory for it.
    std::optional<TextBuffer> room;
    // The old buffer when it is to be freed once the new text is shown.
    TextBuffer freeWhenShown;
};

// Room for a text of size bytes in place of old, as above.
BufferReplacement replaceBuffer(TextBuffer old, std::size_t size);

} // namespace quorvel
