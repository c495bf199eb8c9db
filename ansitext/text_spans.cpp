// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_spans.h"

#include <cstring>
#include <ostream>

namespace quorvel {

void TextSpans::append(std::string_view span)
{
    // Without empty spans in the list, the memcmp in operator== never gets the null pointer of a
    // default string_view.
    if (span.empty())
        return;
    spans_.push_back(span);
    size_ += span.size();
}

AnsiText TextSpans::joined() const
{
    AnsiText whole;
    whole.reserve(size_);
    for (const std::string_view span : spans_)
        whole.append(span);
    return whole;
}

bool operator==(const TextSpans& text, std::string_view bytes)
{
    // Equal sizes also keep the memcmp below within bytes, since the spans add up to exactly that
    // many.
    if (text.size() != bytes.size())
        return false;
    std::size_t at = 0;
    for (const std::string_view span : text) {
        if (std::memcmp(span.data(), bytes.data() + at, span.size()) != 0)
            return false;
        at += span.size();
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const TextSpans& text)
{
    // Quoted, with every byte that is not printable ASCII as \xHH, and
    // no more than the start of a long text.
    constexpr std::size_t shownBytes = 4096;
    static constexpr char digits[] = "0123456789ABCDEF";
    std::size_t shown = 0;
    out << '"';
    for (const std::string_view span : text) {
        for (const char c : span) {
            // Reached only when a byte beyond the first 4096 exists, so a text of exactly 4096 is
            // shown whole and closed by the plain quote at the end.
            if (shown++ == shownBytes) {
                out << "\"... (" << text.size() << " bytes)";
                return out;
            }
            // A plain char may be signed; 0xE9 would then be negative and index digits out of
            // range. As unsigned it gives \xE9.
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
                out << c;
            else
                out << "\\x" << digits[byte >> 4] << digits[byte & 0xF];
        }
    }
    return out << '"';
}

} // namespace quorvel
