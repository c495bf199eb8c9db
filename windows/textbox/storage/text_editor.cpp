// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_editor.h"

#include "byte_classes.h"

#include <algorithm>

namespace quorvel {

// Edits, undo and redo all change the text through apply(), which swaps pieces in text_ and marks
// the built copy out of date. replace() stores the new bytes, applies them, places the caret and
// records the edit in history_; takeStep() later feeds the recorded pieces back to apply(), with
// the two sides exchanged for undo. Positions count bytes, and those that moves, edits and steps
// put into selection_ first pass validCaretPosition().
std::string_view TextEditor::bytes() const
{
    if (text_.isOriginal())
        return text_.original();
    if (!builtCurrent_) {
        built_.clear();
        built_.reserve(text_.size());
        text_.appendTo(0, text_.size(), built_);
        builtCurrent_ = true;
    }
    return built_;
}

AnsiText TextEditor::bytes(std::size_t from, std::size_t to) const
{
    AnsiText part;
    // Only the end is clamped: with 10 bytes, asking for [12, 20) makes the end 10, and the range
    // counts as empty.
    to = std::min(to, text_.size());
    if (from < to) {
        part.reserve(to - from);
        text_.appendTo(from, to, part);
    }
    return part;
}

bool TextEditor::reset(TextBuffer text)
{
    // Compared before the move below, which gives the new text away. Equal text still resets the
    // selection and the undo history.
    const bool changed = !text_.equals(text.view());
    forget();
    text_.reset(std::move(text));
    return changed;
}

TextBuffer TextEditor::take()
{
    forget();
    return text_.takeOriginal();
}

void TextEditor::forget()
{
    selection_ = {};
    // Recorded pieces point into the buffers that reset() and take() are about to replace or hand
    // back, so no step may outlive them.
    history_.clear();
    built_.clear();
    built_.shrink_to_fit();
    builtCurrent_ = true;
}

bool TextEditor::inLineBreak(std::size_t position) const
{
    // The bounds are tested before either byte is read. In "a\r\nb" only position 2 is inside a
    // break.
    return multiLine_ && position > 0 && position < text_.size() &&
           lineBreakLength(text_.at(position - 1), text_.at(position)) == 2;
}

std::size_t TextEditor::validCaretPosition(std::size_t position) const
{
    position = std::min(position, text_.size());
    return inLineBreak(position) ? position - 1 : position;
}

void TextEditor::moveCaret(std::size_t position, bool extendSelection)
{
    select(extendSelection ? selection_.anchor : position, position);
}

void TextEditor::select(std::size_t anchor, std::size_t caret)
{
    selection_ = {validCaretPosition(anchor), validCaretPosition(caret)};
    // Moving the caret ends the run of edits. replace() sets selection_ directly, as going through
    // here would end the run after each edit.
    history_.closeRun();
}

std::size_t TextEditor::nextPosition(std::size_t position) const
{
    if (position >= text_.size())
        return text_.size();
    // In "a\r\nb" a step from 1 goes to 3, since 2 is inside the break.
    return inLineBreak(position + 1) ? position + 2 : position + 1;
}

std::size_t TextEditor::previousPosition(std::size_t position) const
{
    if (position == 0)
        return 0;
    return inLineBreak(position - 1) ? position - 2 : position - 1;
}

TextChange TextEditor::apply(std::size_t position, std::size_t length,
                             const PieceText::Pieces& inserted)
{
    builtCurrent_ = false;
    PieceText::Pieces removed = text_.replace(position, length, inserted);
    // selection_ still stands as it did before the edit, so callers must set the new one only
    // after this returns.
    return {position, length, PieceText::lengthOf(inserted), std::move(removed), selection_};
}

std::optional<TextChange> TextEditor::replace(std::size_t from, std::size_t to,
                                              std::string_view bytes, EditKind kind)
{
    // Clamping the end first and then the start keeps from <= to, so the length below cannot wrap.
    // A start past the end turns into an insertion at the end.
    to = std::min(to, text_.size());
    from = std::min(from, to);
    // Backspace at the start of the text and Delete at its end arrive here as empty ranges and
    // leave no undo step.
    if (from == to && bytes.empty())
        return std::nullopt;
    TextEdit edit;
    edit.position = from;
    edit.inserted = text_.add(bytes);
    TextChange change = apply(from, to - from, edit.inserted);
    edit.removed = change.removedPieces;
    edit.selectionBefore = change.selectionBefore;
    // Checked against the changed text, so it must follow apply(): a CR inserted right before an
    // LF forms a pair, and the caret goes back before the CR.
    edit.caretAfter = validCaretPosition(from + bytes.size());
    selection_ = {edit.caretAfter, edit.caretAfter};
    const bool endsWithBlank = !bytes.empty() && isBlank(static_cast<unsigned char>(bytes.back()));
    history_.record(std::move(edit), kind, endsWithBlank);
    return change;
}

std::optional<TextChange> TextEditor::replaceSelection(std::string_view bytes, EditKind kind)
{
    return replace(selection_.start(), selection_.end(), bytes, kind);
}

std::optional<TextChange> TextEditor::deleteBackward()
{
    if (!selection_.empty())
        return replaceSelection({}, EditKind::Other);
    const std::size_t caret = selection_.caret;
    return replace(previousPosition(caret), caret, {}, EditKind::DeletingBackward);
}

std::optional<TextChange> TextEditor::deleteForward()
{
    if (!selection_.empty())
        return replaceSelection({}, EditKind::Other);
    const std::size_t caret = selection_.caret;
    return replace(caret, nextPosition(caret), {}, EditKind::DeletingForward);
}

std::optional<TextChange> TextEditor::undo()
{
    return takeStep(Direction::Back);
}

std::optional<TextChange> TextEditor::redo()
{
    return takeStep(Direction::Forward);
}

std::optional<TextChange> TextEditor::takeStep(Direction direction)
{
    const bool back = direction == Direction::Back;
    if (back ? !history_.canUndo() : !history_.canRedo())
        return std::nullopt;
    const TextEdit& edit = back ? history_.takeUndo() : history_.takeRedo();
    // Undoing takes the inserted pieces out and puts the removed ones back;
    // redoing does the edit again.
    const PieceText::Pieces& out = back ? edit.inserted : edit.removed;
    const PieceText::Pieces& in = back ? edit.removed : edit.inserted;
    // apply() is used, not replace(), so that a step is not recorded as a new edit. If 3 bytes
    // replaced 2 at position 5, undo takes out 3 there and puts the 2 back.
    TextChange change = apply(edit.position, PieceText::lengthOf(out), in);
    const TextSelection then =
        back ? edit.selectionBefore : TextSelection{edit.caretAfter, edit.caretAfter};
    selection_ = {validCaretPosition(then.anchor), validCaretPosition(then.caret)};
    return change;
}

} // namespace quorvel
