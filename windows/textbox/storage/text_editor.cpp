#include "text_editor.h"

#include "byte_classes.h"

#include <algorithm>

namespace quorvel {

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
    to = std::min(to, text_.size());
    if (from < to) {
        part.reserve(to - from);
        text_.appendTo(from, to, part);
    }
    return part;
}

bool TextEditor::reset(TextBuffer text)
{
    const bool changed = !text_.equals(text.view());
    caret_ = anchor_ = 0;
    history_.clear();
    built_.clear();
    built_.shrink_to_fit();
    builtCurrent_ = true;
    text_.reset(std::move(text));
    return changed;
}

bool TextEditor::inLineBreak(std::size_t position) const
{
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
    caret_ = validCaretPosition(position);
    if (!extendSelection)
        anchor_ = caret_;
    history_.closeRun();
}

void TextEditor::select(std::size_t anchor, std::size_t caret)
{
    anchor_ = validCaretPosition(anchor);
    caret_ = validCaretPosition(caret);
    history_.closeRun();
}

std::size_t TextEditor::nextPosition(std::size_t position) const
{
    if (position >= text_.size())
        return text_.size();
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
    return {position, length, PieceText::lengthOf(inserted), std::move(removed)};
}

std::optional<TextChange> TextEditor::replace(std::size_t from, std::size_t to,
                                              std::string_view bytes, EditKind kind)
{
    to = std::min(to, text_.size());
    from = std::min(from, to);
    if (from == to && bytes.empty())
        return std::nullopt;
    TextEdit edit;
    edit.position = from;
    edit.caretBefore = caret_;
    edit.anchorBefore = anchor_;
    edit.inserted = text_.add(bytes);
    builtCurrent_ = false;
    edit.removed = text_.replace(from, to - from, edit.inserted);
    caret_ = anchor_ = validCaretPosition(from + bytes.size());
    edit.caretAfter = caret_;
    const bool endsWithBlank = !bytes.empty() && isBlank(static_cast<unsigned char>(bytes.back()));
    TextChange change{from, to - from, bytes.size(), edit.removed};
    history_.record(std::move(edit), kind, endsWithBlank);
    return change;
}

std::optional<TextChange> TextEditor::replaceSelection(std::string_view bytes, EditKind kind)
{
    return replace(selectionStart(), selectionEnd(), bytes, kind);
}

std::optional<TextChange> TextEditor::deleteBackward()
{
    if (hasSelection())
        return replaceSelection({}, EditKind::Other);
    return replace(previousPosition(caret_), caret_, {}, EditKind::DeletingBackward);
}

std::optional<TextChange> TextEditor::deleteForward()
{
    if (hasSelection())
        return replaceSelection({}, EditKind::Other);
    return replace(caret_, nextPosition(caret_), {}, EditKind::DeletingForward);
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
    const TextChange change = apply(edit.position, PieceText::lengthOf(out), in);
    caret_ = validCaretPosition(back ? edit.caretBefore : edit.caretAfter);
    anchor_ = validCaretPosition(back ? edit.anchorBefore : edit.caretAfter);
    return change;
}

} // namespace quorvel
