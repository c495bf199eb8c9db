// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorvel {

TextBuffer::TextBuffer(std::string_view bytes)
{
    append(bytes);
}

// The other text's size and capacity go to 0 along with its pointer, so that a later grow on it
// allocates instead of handing out room in a buffer it no longer owns.
TextBuffer::TextBuffer(TextBuffer&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept
{
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
}

TextBuffer TextBuffer::withRoom(std::size_t capacity)
{
    TextBuffer text;
    if (capacity > 0) {
        text.bytes_ = std::make_unique_for_overwrite<char[]>(capacity);
        text.capacity_ = capacity;
    }
    return text;
}

char* TextBuffer::grow(std::size_t count)
{
    // size_ never exceeds capacity_, so the subtraction can't wrap. With 6 of 8 bytes used, 3 more
    // don't fit, and the new capacity is max(9, 16) = 16.
    if (count > capacity_ - size_) {
        // Doubling keeps a text that grows piece by piece from being
        // copied once a piece.
        const std::size_t capacity = std::max(size_ + count, 2 * capacity_);
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(larger.get(), bytes_.get(), size_);
        // The old buffer is freed only here, after the copy; if the allocation above throws, the
        // text is unchanged.
        bytes_ = std::move(larger);
        capacity_ = capacity;
    }
    char* const room = bytes_.get() + size_;
    size_ += count;
    return room;
}

void TextBuffer::truncate(std::size_t size)
{
    // The capacity stays, which is what lets replaceBuffer reuse the buffer.
    size_ = std::min(size, size_);
}

void TextBuffer::append(std::string_view bytes)
{
    // bytes must lie outside this buffer, as grow may free it before the copy.
    if (!bytes.empty())
        std::memcpy(grow(bytes.size()), bytes.data(), bytes.size());
}

} // namespace quorvel
