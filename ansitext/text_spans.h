// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ansi_text.h"
#include "text_buffer.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A text as the runs of bytes that hold it, in order, read where they lie:
// a text box that was edited holds its text in several pieces, and the run
// and the save go through them one after the other instead of copying the
// whole text into one buffer first. The bytes belong to whoever handed the
// spans out, and stay valid for as long as that says.
class TextSpans
{
  public:
    using const_iterator = std::vector<std::string_view>::const_iterator;

    TextSpans() = default;
    // The whole text in one span.
    TextSpans(std::string_view whole) { append(whole); }
    TextSpans(const char* whole) : TextSpans(std::string_view(whole)) {}
    TextSpans(const std::string& whole) : TextSpans(std::string_view(whole)) {}
    TextSpans(const TextBuffer& whole) : TextSpans(whole.view()) {}

    // Adds span at the end; an empty span adds nothing.
    void append(std::string_view span);

    // The number of bytes, over all the spans.
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const_iterator begin() const { return spans_.begin(); }
    const_iterator end() const { return spans_.end(); }
    std::size_t spanCount() const { return spans_.size(); }

    // A copy of the whole text in one string, for the short texts that are
    // handled whole (a password); a long text is read span by span.
    AnsiText joined() const;
    explicit operator AnsiText() const { return joined(); }

    friend bool operator==(const TextSpans& text, std::string_view bytes);

  private:
    std::vector<std::string_view> spans_;
    std::size_t size_ = 0;
};

// The bytes as they are, for the messages of failed checks.
std::ostream& operator<<(std::ostream& out, const TextSpans& text);

} // namespace quorvel
