// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "edit_history.h"
#include "piece_text.h"
#include "text_change.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvel {

// The text of a box with its caret, selection and undo history; everything a
// box does to its bytes, without the showing of them. In a multi-line box the
// caret never stands between the CR and the LF of a line break.
class TextEditor
{
  public:
    explicit TextEditor(bool multiLine) : multiLine_(multiLine) {}

    bool multiLine() const { return multiLine_; }
    const PieceText& pieces() const { return text_; }
    std::size_t size() const { return text_.size(); }

    // The whole text; built once after edits, then kept until the next edit.
    std::string_view bytes() const;
    AnsiText bytes(std::size_t from, std::size_t to) const;

    // The whole text in the spans it is held in, never copied; valid until
    // the next change.
    TextSpans spans() const { return text_.spans(); }

    // Replaces the whole text, forgetting the undo history; false when the
    // text was already that.
    bool reset(TextBuffer text);
    // Empties the text as reset() does and hands back the buffer the text
    // was set in, for the next text to be written into.
    TextBuffer take();
    // The room of that buffer.
    std::size_t bufferRoom() const { return text_.originalRoom(); }

    TextSelection selection() const { return selection_; }
    std::size_t caret() const { return selection_.caret; }
    std::size_t anchor() const { return selection_.anchor; }
    // Moves the caret; the anchor stays when extending a selection.
    void moveCaret(std::size_t position, bool extendSelection);
    void select(std::size_t anchor, std::size_t caret);

    // The caret position one step after or before position: CR LF counts as
    // one step in a multi-line box.
    std::size_t nextPosition(std::size_t position) const;
    std::size_t previousPosition(std::size_t position) const;

    // Replaces [from, to) with bytes as one user edit and puts the caret after them.
    std::optional<TextChange> replace(std::size_t from, std::size_t to, std::string_view bytes,
                                      EditKind kind);
    std::optional<TextChange> replaceSelection(std::string_view bytes, EditKind kind);
    // Deletes the selection, else the step before (Backspace) or after (Delete) the caret.
    std::optional<TextChange> deleteBackward();
    std::optional<TextChange> deleteForward();
    void closeEditRun() { history_.closeRun(); }

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    std::optional<TextChange> undo();
    std::optional<TextChange> redo();

  private:
    // Forgets the selection, the undo history and the built text.
    void forget();
    // Replaces [position, position + length) with the inserted pieces; the
    // caller then puts the selection where the edit leaves it.
    TextChange apply(std::size_t position, std::size_t length, const PieceText::Pieces& inserted);
    enum class Direction
    {
        Back,
        Forward,
    };
    // Undoes or redoes one step and puts the selection where it was then.
    std::optional<TextChange> takeStep(Direction direction);
    // The position kept inside the text and off the middle of a CR LF pair.
    std::size_t validCaretPosition(std::size_t position) const;
    bool inLineBreak(std::size_t position) const;

    bool multiLine_;
    PieceText text_;
    EditHistory history_;
    TextSelection selection_;
    mutable AnsiText built_;
    mutable bool builtCurrent_ = true;
};

} // namespace quorvel
