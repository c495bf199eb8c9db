// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "visual_lines.h"

#include "byte_classes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

namespace {

constexpr std::size_t noBlank = static_cast<std::size_t>(-1);

// The byte classes the wrapping loop tells apart, looked up in one table.
enum ByteKind : unsigned char
{
    Plain,
    Blank,
    LineBreakByte,
};

constexpr std::array<ByteKind, 256> makeByteKinds()
{
    std::array<ByteKind, 256> kinds{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto code = static_cast<unsigned char>(byte);
        kinds[byte] = isLineBreakByte(code) ? LineBreakByte : isBlank(code) ? Blank : Plain;
    }
    return kinds;
}

constexpr std::array<ByteKind, 256> byteKinds = makeByteKinds();

} // namespace

void VisualLines::setLayout(const ByteWidths& widths, qreal width)
{
    widths_ = &widths;
    width_ = width;
    chain_.valid = false;
}

std::size_t VisualLines::maxLineBytes() const
{
    const qreal narrowest = widths_ ? widths_->narrowest() : 1;
    return static_cast<std::size_t>(std::max<qreal>(0, width_) / narrowest) + 4;
}

bool VisualLines::isAnchorLineStart(std::size_t position) const
{
    const std::size_t size = text_.size();
    if (position == 0 || position >= size || position % spacing_ != 0)
        return false;
    // A CR LF across the anchor is one line break, which the caret never splits.
    if (lineBreakLength(text_.at(position - 1), text_.at(position)) == 2)
        return false;
    return !text_.findBackward(lineFeed, position - spacing_, position);
}

VisualLine VisualLines::lineAt(std::size_t start) const
{
    const std::size_t size = text_.size();
    const auto lineBreak = [&](std::size_t end, std::size_t next) {
        return VisualLine{start, end, next, false, false};
    };
    // The length of the line break at position, or 0 when there is none.
    const auto breakLength = [&](std::size_t position) -> std::size_t {
        if (position >= size)
            return 0;
        const int next = position + 1 < size ? text_.at(position + 1) : noNextByte;
        return lineBreakLength(text_.at(position), next);
    };

    const ByteWidths& widths = *widths_;
    // In whole units, a byte fits when x + w <= limit exactly as it does in pixels.
    const auto limit = static_cast<std::int64_t>(std::floor(width_ * ByteWidths::unitsPerPixel));
    std::int64_t x = 0;
    std::size_t blankEnd = noBlank;
    std::size_t anchor = (start / spacing_ + 1) * spacing_;
    std::size_t spanStart = start;
    while (spanStart < size) {
        if (spanStart == anchor) {
            if (isAnchorLineStart(anchor))
                return {start, anchor, anchor, false, true};
            anchor += spacing_;
        }
        std::string_view span = text_.spanAt(spanStart);
        // Each span ends at the next anchor, so that the loop below never passes one.
        span = span.substr(0, std::min(span.size(), anchor - spanStart));
        const auto* bytes = reinterpret_cast<const unsigned char*>(span.data());
        for (std::size_t i = 0; i < span.size(); ++i) {
            const unsigned char byte = bytes[i];
            const ByteKind kind = byteKinds[byte];
            const std::int64_t w = widths.unitsOf(byte);
            if (kind == LineBreakByte || x + w > limit) [[unlikely]] {
                const std::size_t position = spanStart + i;
                if (kind == LineBreakByte) {
                    if (const std::size_t length = breakLength(position))
                        return lineBreak(position, position + length);
                }
                if (x + w > limit && position > start) {
                    if (kind == Blank) {
                        // A blank that does not fit still ends this line.
                        const std::size_t end = position + 1;
                        if (const std::size_t length = breakLength(end))
                            return lineBreak(end, end + length);
                        return {start, end, end, end >= size, true};
                    }
                    const std::size_t end = blankEnd != noBlank ? blankEnd : position;
                    return {start, end, end, false, true};
                }
            }
            x += w;
            if (kind == Blank)
                blankEnd = spanStart + i + 1;
        }
        spanStart += span.size();
    }
    return {start, size, size, true, false};
}

std::size_t VisualLines::wrapOrigin(std::size_t position) const
{
    if (position == 0)
        return 0;
    const std::size_t anchor = position / spacing_ * spacing_;
    const std::size_t from = anchor >= spacing_ ? anchor - spacing_ : 0;
    if (const auto lastLineFeed = text_.findBackward(lineFeed, from, position))
        return *lastLineFeed + 1;
    // No LF since a spacing before the anchor: the anchor starts a line,
    // unless it splits a CR LF, whose line is that of the byte before.
    if (anchor == 0 || isAnchorLineStart(anchor))
        return anchor;
    return wrapOrigin(anchor - 1);
}

std::size_t VisualLines::lineStartOf(std::size_t position) const
{
    position = std::min(position, text_.size());
    const std::size_t origin = wrapOrigin(position);
    Chain& chain = chain_;
    if (!chain.valid || chain.textVersion != text_.version() || chain.origin != origin) {
        const VisualLine first = lineAt(origin);
        chain = Chain{text_.version(), origin, {origin}, first.next, first.last, true};
    }
    while (!chain.complete && chain.next <= position) {
        const VisualLine line = lineAt(chain.next);
        chain.starts.push_back(line.start);
        chain.next = line.next;
        chain.complete = line.last;
    }
    // The last start at or before position: a position at a wrap point
    // belongs to the line that starts there.
    return *std::prev(std::upper_bound(chain.starts.begin(), chain.starts.end(), position));
}

std::size_t VisualLines::previousLineStart(std::size_t start) const
{
    return start == 0 ? 0 : lineStartOf(start - 1);
}

} // namespace quorvel
