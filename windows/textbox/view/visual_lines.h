// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "byte_widths.h"
#include "piece_text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel {

// One line as a multi-line box shows it: the bytes [start, end) are drawn,
// and the next line starts at next. Between end and next lies the line break
// (CR LF or LF) when the line ends in one; a wrapped line has end == next.
struct VisualLine
{
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool last = true;     // no line follows
    bool wrapped = false; // ends because the width is used up, not at a line break

    friend bool operator==(const VisualLine&, const VisualLine&) = default;
};

// Wraps a text into lines of a given width, one line at a time and only where
// asked, so that showing a part of a large text costs only that part. Lines
// break after LF (a CR just before it belongs to the break) and, when too wide,
// after the last blank that fits or else before the byte that does not fit.
//
// A line of text longer than the anchor spacing also starts a new line at each
// anchor: each position that is a whole multiple of the spacing and has no LF
// in the spacing's worth of bytes before it. Without anchors, where a line
// wraps would depend on every byte from the start of its line of text, so
// that finding the line of a far position, or of any position after an edit
// near the start, would mean wrapping a whole 100 MB line. With them, the
// line holding any position is found by wrapping at most about twice the
// spacing, and an edit moves wrap points only up to the next anchor. Lines of
// text shorter than the spacing wrap exactly as without anchors.
class VisualLines
{
  public:
    static constexpr std::size_t defaultAnchorSpacing = 64 * 1024;

    explicit VisualLines(const PieceText& text, std::size_t anchorSpacing = defaultAnchorSpacing)
        : text_(text), spacing_(anchorSpacing)
    {}

    // Sets the widths and the width lines wrap at.
    void setLayout(const ByteWidths& widths, qreal width);
    qreal width() const { return width_; }

    // The line starting at start, which must be a line start.
    VisualLine lineAt(std::size_t start) const;
    // The start of the line holding position (the line that begins at a wrap
    // point holds it).
    std::size_t lineStartOf(std::size_t position) const;
    std::size_t previousLineStart(std::size_t start) const;

    // Whether an anchor at position, a multiple of the spacing, starts a line.
    bool isAnchorLineStart(std::size_t position) const;

    // No line covers more bytes than this, line break included.
    std::size_t maxLineBytes() const;

  private:
    // A line start at or before position from which wrapping reaches it:
    // the start of its line of text, or the anchor it follows.
    std::size_t wrapOrigin(std::size_t position) const;

    // The line starts last worked out from one origin, kept for the next
    // look-up near them (paging, moving up and down ask for line after line
    // from the same stretch) until the text or the layout changes.
    struct Chain
    {
        std::uint64_t textVersion = 0;
        std::size_t origin = 0;
        std::vector<std::size_t> starts; // from origin, in order
        std::size_t next = 0;            // the next line's start after the last known one
        bool complete = false;           // the last known line is the text's last
        bool valid = false;
    };

    const PieceText& text_;
    std::size_t spacing_;
    const ByteWidths* widths_ = nullptr;
    qreal width_ = 0;
    mutable Chain chain_;
};

} // namespace quorvel
