// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "buffer_reuse.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace quorvel {
namespace {

// What a new buffer has beyond the text: enough for the CR LF pairs that a
// save and a load add, so that the same text does not need a new buffer from
// one round to the next.
constexpr std::size_t kSpareRoom = 64 * 1024;

// A buffer this much larger than its text is not kept for it.
std::size_t keptExcess(std::size_t size)
{
    return std::max(size, 4 * kSpareRoom);
}

} // namespace

bool reusable(std::size_t capacity, std::size_t size)
{
    return capacity >= size && capacity - size <= keptExcess(size);
}

std::uint64_t addedBytes(std::size_t capacity, std::size_t size)
{
    if (reusable(capacity, size))
        return 0;
    if (capacity < size)
        return size - capacity;
    return size;
}

BufferReplacement replaceBuffer(TextBuffer old, std::size_t size)
{
    BufferReplacement replacement;
    if (reusable(old.capacity(), size)) {
        old.truncate(0);
        replacement.room = std::move(old);
        return replacement;
    }
    if (old.capacity() < size)
        old = TextBuffer();
    else
        replacement.freeWhenShown = std::move(old);
    const std::size_t spare = std::min(kSpareRoom, std::numeric_limits<std::size_t>::max() - size);
    try {
        replacement.room = TextBuffer::withRoom(size + spare);
    } catch (const std::bad_alloc&) {
        try {
            replacement.room = TextBuffer::withRoom(size);
        } catch (const std::bad_alloc&) {
        }
    }
    return replacement;
}

} // namespace quorvel
