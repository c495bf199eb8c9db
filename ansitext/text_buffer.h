// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quorvel {

// The bytes of a whole text in one buffer of its own, which is never filled
// before it is written: the load reads a file into it and the cipher run
// writes its output into it, each byte once. (A std::string can't grow
// without filling what it adds, so every byte of a large text would be
// written twice.) Texts are handed on in one, and read as std::string_view.
class TextBuffer
{
  public:
    TextBuffer() = default;
    // Copies of bytes, so that a literal or a std::string passes as a text.
    TextBuffer(std::string_view bytes);
    TextBuffer(const char* bytes) : TextBuffer(std::string_view(bytes)) {}
    TextBuffer(const std::string& bytes) : TextBuffer(std::string_view(bytes)) {}

    TextBuffer(TextBuffer&& other) noexcept;
    TextBuffer& operator=(TextBuffer&& other) noexcept;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() = default;

    // An empty text with room for capacity bytes, none of them written.
    static TextBuffer withRoom(std::size_t capacity);

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return bytes_.get(); }
    std::string_view view() const { return {bytes_.get(), size_}; }
    operator std::string_view() const { return view(); }

    // The next count bytes after the end, for the caller to write; the text
    // grows by count. Within the capacity the bytes already there stay
    // where they are; beyond it they move to a larger buffer.
    char* grow(std::size_t count);
    // Keeps only the first size bytes (size at most size()).
    void truncate(std::size_t size);
    void append(std::string_view bytes);

    friend bool operator==(const TextBuffer& text, std::string_view bytes)
    {
        return text.view() == bytes;
    }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace quorvel
