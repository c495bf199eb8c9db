// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_accessible.h"

#include "accessible_text.h"
#include "ansi_text_box.h"
#include "byte_classes.h"
#include "display_code_page.h"

#include <QAccessible>
#include <QWidget>
#include <algorithm>

namespace quorvel {

namespace {

// Texts up to this many bytes are given whole as the value; longer ones are
// read through the text interface, range by range.
constexpr std::size_t wholeValueBytes = 64 * 1024;
// Line and paragraph ranges are cut to this many bytes either side of the
// offset, so that a text without breaks is never given whole (words are cut
// so by the box).
constexpr std::size_t rangeReach = 4096;

// Turns a client's offset into a byte position within the text. A negative offset means the end,
// and one past the end is cut to it: in a text of 10 bytes, both -1 and 25 give 10.
std::size_t toPosition(int offset, std::size_t size)
{
    return offset < 0 ? size : std::min(static_cast<std::size_t>(offset), size);
}

} // namespace

AnsiTextBoxAccessible::AnsiTextBoxAccessible(AnsiTextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{}

// The constructor takes nothing but an AnsiTextBox, which is what makes this cast valid.
AnsiTextBox* AnsiTextBoxAccessible::box() const
{
    return static_cast<AnsiTextBox*>(widget());
}

// This and the three queries below must agree: a client given a child by one of them would look
// for it through the others.
int AnsiTextBoxAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface* AnsiTextBoxAccessible::child(int) const
{
    return nullptr;
}

int AnsiTextBoxAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* AnsiTextBoxAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessible::State AnsiTextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.multiLine = box()->lineMode() == AnsiTextBox::LineMode::MultiLine;
    return state;
}

QString AnsiTextBoxAccessible::text(QAccessible::Text kind) const
{
    // A longer value is cut, not refused: a text of 100000 bytes gives its first 65536.
    if (kind == QAccessible::Value)
        return box()->accessibleText(0, std::min(box()->textSize(), wholeValueBytes));
    return QAccessibleWidget::text(kind);
}

// The pointer goes back as void*, so each cast has to pick the base first. The bases lie at
// different addresses, and a plain this would make the caller use the wrong one.
void* AnsiTextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AnsiTextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // With nothing selected, or for an index other than 0, both offsets stay 0.
    if (selectionIndex != 0 || !box()->hasSelection())
        return;
    *startOffset = accessibleOffset(box()->selectionStart());
    *endOffset = accessibleOffset(box()->selectionEnd());
}

int AnsiTextBoxAccessible::selectionCount() const
{
    return box()->hasSelection() ? 1 : 0;
}

// The box is told of as having one selection at most, so adding one sets that one, at index 0.
void AnsiTextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

// Relies on the box dropping its selection when its caret is set; the caret is set to where it
// already stands, so it doesn't move.
void AnsiTextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->setCaretPosition(box()->caretPosition());
}

void AnsiTextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const std::size_t size = box()->textSize();
    box()->setSelection(toPosition(startOffset, size), toPosition(endOffset, size));
}

int AnsiTextBoxAccessible::cursorPosition() const
{
    return accessibleOffset(box()->caretPosition());
}

void AnsiTextBoxAccessible::setCursorPosition(int position)
{
    box()->setCaretPosition(toPosition(position, box()->textSize()));
}

QString AnsiTextBoxAccessible::text(int startOffset, int endOffset) const
{
    const std::size_t size = box()->textSize();
    return box()->accessibleText(toPosition(startOffset, size), toPosition(endOffset, size));
}

// The queries for the text before, at and after an offset are all built on this range. An empty
// text gives {0, 0}.
std::pair<std::size_t, std::size_t>
AnsiTextBoxAccessible::rangeAt(std::size_t offset, QAccessible::TextBoundaryType type) const
{
    const std::size_t size = box()->textSize();
    if (size == 0)
        return {0, 0};
    // An offset at the end has no character of its own, so it counts as being on the last one. The
    // size isn't 0 here, so the subtraction can't wrap.
    offset = std::min(offset, size - 1);
    // Compared first because the subtraction is unsigned and would wrap near the start. In a text
    // of 50000 bytes, offset 10000 gives the window from 5904 to 14096.
    const std::size_t from = offset > rangeReach ? offset - rangeReach : 0;
    const std::size_t to = std::min(size, offset + rangeReach);
    switch (type) {
    case QAccessible::CharBoundary:
        return {offset, offset + 1};
    case QAccessible::NoBoundary:
        return {0, std::min(size, wholeValueBytes)};
    // Words and lines are the ones the box itself moves by and selects.
    case QAccessible::WordBoundary:
        return box()->wordAround(offset);
    case QAccessible::LineBoundary: {
        const auto [first, second] = box()->lineAround(offset);
        // The cut can't lose the offset: from is never past it, and to is always beyond it.
        return {std::max(first, from), std::min(second, to)};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
        break;
    }
    // Without line breaks to look for, the window itself serves as the paragraph.
    if (box()->lineMode() == AnsiTextBox::LineMode::SingleLine)
        return {from, to};
    // Paragraphs, and sentences with them, are lines of text: each ends with
    // its line break, and every line break ends with a line feed.
    const AnsiText near = box()->bytes(from, to);
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(near[i]); };
    // From here on positions count from the start of near; from is added back in the return.
    const std::size_t at = offset - from;
    std::size_t first = at;
    std::size_t second = at + 1;
    // Stops just after the previous line feed, or at the window's start. If the text is ab, a line
    // feed, cd and a line feed, offset 4 goes back to 3.
    while (first > 0 && byteAt(first - 1) != lineFeed)
        --first;
    if (byteAt(at) != lineFeed) {
        // Tests the last byte taken, not the next one, so the line feed falls inside the range:
        // offset 4 in the same text gives {3, 6}.
        while (second < near.size() && byteAt(second - 1) != lineFeed)
            ++second;
    }
    return {from + first, from + second};
}

QString AnsiTextBoxAccessible::rangeText(std::pair<std::size_t, std::size_t> range,
                                         int* startOffset, int* endOffset) const
{
    *startOffset = accessibleOffset(range.first);
    *endOffset = accessibleOffset(range.second);
    return box()->accessibleText(range.first, range.second);
}

QString AnsiTextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    // A negative offset is refused here, where the before and after queries read it as the end. An
    // offset equal to the size is accepted, since the caret can stand there, and gives the last
    // range.
    const std::size_t size = box()->textSize();
    if (offset < 0 || static_cast<std::size_t>(offset) > size || size == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return rangeText(rangeAt(static_cast<std::size_t>(offset), boundaryType), startOffset,
                     endOffset);
}

QString AnsiTextBoxAccessible::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    const std::size_t size = box()->textSize();
    const std::size_t position = toPosition(offset, size);
    if (position == 0 || size == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // Finds the start of the range holding the position, then takes the range that holds the byte
    // before it. If paragraphs cover {0, 3} and {3, 6}, offset 4 starts at 3, and byte 2 leads to
    // {0, 3}. A start of 0 means nothing comes before.
    const std::size_t current = rangeAt(position, boundaryType).first;
    if (current == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return rangeText(rangeAt(current - 1, boundaryType), startOffset, endOffset);
}

QString AnsiTextBoxAccessible::textAfterOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    const std::size_t size = box()->textSize();
    const std::size_t position = toPosition(offset, size);
    // A range's end is the next one's first byte, so that is where to look: with the same
    // paragraphs, offset 1 ends at 3 and gives {3, 6}. From offset 4 the end is 6, the size, so
    // nothing follows.
    const std::size_t next = position < size ? rangeAt(position, boundaryType).second : size;
    if (next >= size) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return rangeText(rangeAt(next, boundaryType), startOffset, endOffset);
}

int AnsiTextBoxAccessible::characterCount() const
{
    return accessibleOffset(box()->textSize());
}

QRect AnsiTextBoxAccessible::characterRect(int offset) const
{
    const QRect inViewport = box()->characterRect(toPosition(offset, box()->textSize()));
    // An empty rectangle is given back as a null one, not mapped to a place on the screen.
    if (inViewport.isEmpty())
        return {};
    return QRect(box()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int AnsiTextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inViewport = box()->viewport()->mapFromGlobal(point);
    // The box's frame and scroll bars lie outside the viewport, so a point over them has no
    // offset.
    if (!box()->viewport()->rect().contains(inViewport))
        return -1;
    return accessibleOffset(box()->positionAt(inViewport));
}

// Only the start is brought into view; the end of the substring is ignored.
void AnsiTextBoxAccessible::scrollToSubstring(int startIndex, int)
{
    box()->scrollToPosition(toPosition(startIndex, box()->textSize()));
}

// The whole text has one look, so one run without attributes holds every
// offset. (A run of no characters would make a screen reader that splits a
// line by its runs lose the line's last character.)
QString AnsiTextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int size = characterCount();
    // The offset just after the last character is accepted, as the caret can stand there. A
    // negative one is refused, not read as the end.
    if (offset < 0 || offset > size) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = size;
    return {};
}

void AnsiTextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

// An empty range makes the replacement an insertion; an offset of -1 adds the text at the end.
void AnsiTextBoxAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AnsiTextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Both offsets refer to the text before the edit, so its size is taken first. The line mode
    // chooses how the new text is turned into the bytes the box holds.
    const std::size_t size = box()->textSize();
    const AnsiText bytes = box()->lineMode() == AnsiTextBox::LineMode::MultiLine
                               ? bytesFromMultiLineDisplay(text)
                               : bytesFromDisplay(text);
    box()->replace(toPosition(startOffset, size), toPosition(endOffset, size), bytes);
}

} // namespace quorvel
