// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_view.h"

#include "byte_classes.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Maps between byte positions and viewport coordinates by adding up byte widths from top_, the one
// piece of scroll state. Multi-line boxes get their lines from lines_, while a single-line box
// treats everything from top_ on as one line, so most methods branch on multiLine(). A new font or
// size goes through relayout, and an edit through textChanged; both end in keepViewFilled, which
// pulls top_ back when the text no longer fills the view. Painting, hit testing and the caret all
// start from top_ and so see the same rows.
constexpr qreal sideMargin = 2;
constexpr qreal topMargin = 1;
constexpr qreal caretWidth = 1;

} // namespace

// Keeps references to the editor and its text, which have to outlive the view. The viewport has no
// size yet, so this first layout uses the minimum width of 1.
TextBoxView::TextBoxView(const TextEditor& editor, const QFont& font)
    : editor_(editor), widths_(std::make_unique<ByteWidths>(font)), lines_(editor.pieces())
{
    relayout();
}

void TextBoxView::setFont(const QFont& font)
{
    // lines_ still points at the old widths after this, so the relayout has to follow before any
    // line is asked for.
    widths_ = std::make_unique<ByteWidths>(font);
    relayout();
}

void TextBoxView::setViewportSize(QSize size)
{
    if (size == viewport_)
        return;
    viewport_ = size;
    relayout();
}

QRectF TextBoxView::textArea() const
{
    // The floor of 1 keeps the area usable when the box is smaller than its margins; a viewport
    // 204 wide gives 200.
    const qreal width = std::max<qreal>(1, viewport_.width() - 2 * sideMargin);
    if (multiLine())
        return {sideMargin, topMargin, width, std::max<qreal>(1, viewport_.height() - topMargin)};
    // A single-line box draws its line at the top, however tall the box is,
    // as the system's own single-line boxes do.
    return {sideMargin, topMargin, width, lineHeight()};
}

int TextBoxView::pageLines() const
{
    if (!multiLine())
        return 1;
    return std::max(1, static_cast<int>(textArea().height() / lineHeight()));
}

void TextBoxView::relayout()
{
    // Wrapping leaves room for the caret after a full line: an area 200 wide wraps at 199.
    lines_.setLayout(*widths_, std::max<qreal>(1, textArea().width() - caretWidth));
    // Wrap points may have moved, so top_ goes back to the start of the line that now holds it.
    if (multiLine())
        top_ = lines_.lineStartOf(top_);
    keepViewFilled();
}

VisualLine TextBoxView::lineAt(std::size_t start) const
{
    if (!multiLine())
        return {start, editor_.size(), editor_.size(), true, false};
    return lines_.lineAt(start);
}

std::vector<VisualLine> TextBoxView::linesInView() const
{
    std::vector<VisualLine> shown;
    const QRectF area = textArea();
    // Rounds up to include a partly visible row, unlike pageLines: a height of 100 with lines of
    // 16 gives 7 rows here and 6 there.
    const int rows = multiLine() ? static_cast<int>(std::ceil(area.height() / lineHeight())) : 1;
    VisualLine line = lineAt(top_);
    shown.push_back(line);
    while (static_cast<int>(shown.size()) < rows && !line.last) {
        line = lineAt(line.next);
        shown.push_back(line);
    }
    return shown;
}

VisualLine TextBoxView::lineHolding(CaretPlace place) const
{
    if (!multiLine())
        return lineAt(top_);
    const std::size_t position = std::min(place.position, editor_.size());
    std::size_t start = lines_.lineStartOf(position);
    // The side matters just at a wrap point; after a line feed the place belongs to the line
    // below. If [0, 10) is wrapped, {10, true} gives that line and {10, false} the one starting at
    // 10.
    if (place.atLineEnd && start == position && position > 0 &&
        editor_.pieces().at(position - 1) != lineFeed) {
        const std::size_t before = lines_.lineStartOf(position - 1);
        const VisualLine line = lines_.lineAt(before);
        if (line.wrapped && line.next == position)
            return line;
    }
    return lines_.lineAt(start);
}

std::optional<VisualLine> TextBoxView::lineBelow(const VisualLine& line) const
{
    if (!multiLine() || line.last)
        return std::nullopt;
    return lineAt(line.next);
}

std::optional<VisualLine> TextBoxView::lineAbove(const VisualLine& line) const
{
    if (!multiLine() || line.start == 0)
        return std::nullopt;
    return lineAt(lines_.previousLineStart(line.start));
}

// Stops adding once limit is passed, so a far position costs no more than the bytes up to there.
// Callers pass one more than their room to tell a position beyond the edge from one exactly on it.
qreal TextBoxView::xOf(const VisualLine& line, std::size_t position, qreal limit) const
{
    qreal x = 0;
    const std::size_t to = std::min(position, line.end);
    const PieceText& text = editor_.pieces();
    std::size_t at = line.start;
    while (at < to && x <= limit) {
        std::string_view span = text.spanAt(at);
        span = span.substr(0, std::min(span.size(), to - at));
        for (const char c : span) {
            x += widths_->of(static_cast<unsigned char>(c));
            if (x > limit)
                return limit;
        }
        at += span.size();
    }
    return std::min(x, limit);
}

CaretPlace TextBoxView::placeAtX(const VisualLine& line, qreal x) const
{
    const PieceText& text = editor_.pieces();
    qreal left = 0;
    std::size_t at = line.start;
    while (at < line.end) {
        std::string_view span = text.spanAt(at);
        span = span.substr(0, std::min(span.size(), line.end - at));
        for (const char c : span) {
            const qreal w = widths_->of(static_cast<unsigned char>(c));
            // The nearer side of the character wins: with widths of 10, x = 14 gives the place
            // after the first byte and x = 15 the one after the second.
            if (x < left + w / 2)
                return {at, false};
            left += w;
            ++at;
        }
    }
    // On a wrapped line, end is also the next line's start, so the flag keeps the caret on this
    // line.
    return {line.end, line.wrapped};
}

CaretPlace TextBoxView::placeAt(QPointF viewportPoint) const
{
    const QRectF area = textArea();
    const qreal x = viewportPoint.x() - area.left();
    if (!multiLine())
        return placeAtX(lineAt(top_), x);
    // A point above the area gives a row below zero and so the top line; one below the text ends
    // at the last line.
    const int row = static_cast<int>(std::floor((viewportPoint.y() - area.top()) / lineHeight()));
    VisualLine line = lineAt(top_);
    for (int i = 0; i < row && !line.last; ++i)
        line = lineAt(line.next);
    return placeAtX(line, x);
}

QRectF TextBoxView::caretRect(CaretPlace place) const
{
    const QRectF area = textArea();
    const VisualLine line = lineHolding(place);
    int row = 0;
    if (multiLine()) {
        if (line.start < top_)
            return {};
        const int rows = static_cast<int>(std::ceil(area.height() / lineHeight()));
        // No line is longer than maxLineBytes, so a start further away than this cannot be in view
        // and the walk is spared.
        if (line.start - top_ > static_cast<std::size_t>(rows) * lines_.maxLineBytes())
            return {};
        VisualLine shown = lineAt(top_);
        while (shown.start != line.start) {
            if (shown.last || ++row >= rows)
                return {};
            shown = lineAt(shown.next);
        }
    } else if (place.position < top_) {
        // xOf would give 0 for a position before top_ and put the caret at the left edge.
        return {};
    }
    const qreal x = xOf(line, place.position, area.width() + 1);
    if (x > area.width() && !multiLine())
        return {};
    // A blank that ends a wrapped line may stick out past the width, so the caret is held at the
    // right edge.
    const qreal left = area.left() + std::min(x, area.width() - caretWidth);
    return {left, area.top() + row * lineHeight(), caretWidth, lineHeight()};
}

// Gives the earliest start from which the bytes up to position fit in room: with widths of 10,
// position 8 and room 25 it gives 6.
std::size_t TextBoxView::backOff(std::size_t position, qreal room) const
{
    const PieceText& text = editor_.pieces();
    qreal used = 0;
    while (position > 0) {
        const qreal w = widths_->of(text.at(position - 1));
        if (used + w > room)
            break;
        used += w;
        --position;
    }
    return position;
}

void TextBoxView::reveal(CaretPlace place)
{
    const std::size_t position = std::min(place.position, editor_.size());
    if (!multiLine()) {
        const qreal room = textArea().width() - caretWidth;
        if (position < top_) {
            // Going left keeps a third of the room as context before the caret, while going right
            // below puts the caret at the right edge.
            top_ = backOff(position, room / 3);
        } else if (xOf(lineAt(top_), position, room + 1) > room) {
            top_ = backOff(position, room);
        }
        return;
    }
    const std::size_t start = lineHolding(place).start;
    const int page = pageLines();
    if (start < top_) {
        top_ = start;
        return;
    }
    if (start - top_ <= static_cast<std::size_t>(page) * lines_.maxLineBytes()) {
        VisualLine line = lineAt(top_);
        // Checks whole rows only, so a line cut off at the bottom still counts as out of view.
        for (int row = 0; row < page; ++row) {
            if (line.start == start)
                return;
            if (line.last)
                break;
            line = lineAt(line.next);
        }
    }
    top_ = start;
    // Makes the line the last whole row, with page - 1 lines above it where the text has that
    // many.
    for (int row = 1; row < page && top_ > 0; ++row)
        top_ = lines_.previousLineStart(top_);
}

bool TextBoxView::canScrollDown() const
{
    VisualLine line = lineAt(top_);
    for (int row = 1; row < pageLines(); ++row) {
        if (line.last)
            return false;
        line = lineAt(line.next);
    }
    return !line.last;
}

// Positive counts go down and negative ones up, so at most one loop runs; -5 with two lines above
// gives -2.
int TextBoxView::scrollLines(int lines)
{
    if (!multiLine())
        return 0;
    int moved = 0;
    for (; moved < lines && canScrollDown(); ++moved)
        top_ = lineAt(top_).next;
    for (; moved > lines && top_ > 0; --moved)
        top_ = lines_.previousLineStart(top_);
    return moved;
}

void TextBoxView::keepViewFilled()
{
    top_ = std::min(top_, editor_.size());
    if (!multiLine()) {
        const qreal room = textArea().width() - caretWidth;
        // What is left from top_ on is narrower than the room, so the start moves back until the
        // text's end sits at the right edge.
        if (top_ > 0 && xOf(lineAt(top_), editor_.size(), room + 1) < room)
            top_ = std::min(top_, backOff(editor_.size(), room));
        return;
    }
    // Don't leave empty room below the text while there are lines above.
    const int page = pageLines();
    // Counts the rows filled from top_, then steps back once for each missing one: two lines in a
    // page of 6 means up to four steps.
    int below = 1;
    for (VisualLine line = lineAt(top_); below < page && !line.last; ++below)
        line = lineAt(line.next);
    for (; below < page && top_ > 0; ++below)
        top_ = lines_.previousLineStart(top_);
}

// Expects the editor to hold the new text already. An edit before top_ brings the view to the
// edit; a later one can still move the wrap point top_ stood on, hence the new look-up.
void TextBoxView::textChanged(const TextChange& change)
{
    if (change.position < top_)
        top_ = change.position;
    top_ = std::min(top_, editor_.size());
    if (multiLine())
        top_ = lines_.lineStartOf(top_);
    keepViewFilled();
}

void TextBoxView::textReset()
{
    // Zero is a line start in any text and has nothing above it, so no filling is needed.
    top_ = 0;
}

} // namespace quorvel
