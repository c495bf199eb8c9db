#pragma once

#include "byte_widths.h"
#include "piece_text.h"

#include <cstddef>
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
// Finding the line that holds a position means wrapping from the start of its
// line of text; for very long lines the starts of some wrapped lines are kept
// as checkpoints on the way, so that later look-ups start near the position.
class VisualLines
{
  public:
    // Checkpoints are kept about checkpointSpacing bytes apart; a look-up
    // wraps at most a few times that many bytes.
    explicit VisualLines(const PieceText& text, std::size_t checkpointSpacing = 4096)
        : text_(text), spacing_(checkpointSpacing)
    {}

    // Sets the widths and the width lines wrap at; forgets what depended on them.
    void setLayout(const ByteWidths& widths, qreal width);
    qreal width() const { return width_; }

    // The line starting at start, which must be a line start.
    VisualLine lineAt(std::size_t start) const;
    // The start of the line holding position (the line that begins at a wrap
    // point holds it).
    std::size_t lineStartOf(std::size_t position) const;
    std::size_t previousLineStart(std::size_t start) const;

    // The text changed: [position, position + removed) became inserted bytes.
    void textReplaced(std::size_t position, std::size_t removed, std::size_t inserted);
    // The whole text was replaced.
    void clear();

    // No line covers more bytes than this, line break included.
    std::size_t maxLineBytes() const;

  private:
    struct Checkpoint
    {
        std::size_t position;
        bool afterLineFeed;
    };
    // Keeps lineStart as a checkpoint unless one is near; true when kept.
    bool remember(std::size_t lineStart, bool afterLineFeed) const;

    const PieceText& text_;
    std::size_t spacing_;
    const ByteWidths* widths_ = nullptr;
    qreal width_ = 0;
    mutable std::vector<Checkpoint> checkpoints_; // sorted by position
};

} // namespace quorvel
