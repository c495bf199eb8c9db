#pragma once

#include "text_change.h"

#include <cstddef>

namespace quorvel {

class AnsiTextBox;
class PieceText;

// What the text box tells assistive technology, next to the accessible
// interface that answers its questions (text_box_accessible.h). The box
// calls these from the one place its caret moves and the one place its edits
// land; each does nothing while no assistive technology listens.

// Registers the accessible interface of AnsiTextBox (once per process).
void installAnsiTextBoxAccessibility();

// Texts longer than this are never handed out whole to assistive technology
// or an input method: an edit that large is told as a change of the value.
inline constexpr std::size_t longestToldText = 4096;

// The whole text was replaced.
void announceTextReset(AnsiTextBox& box);
// An edit, with the text as it is after it (the removed bytes are read from
// the change's pieces).
void announceEdit(AnsiTextBox& box, const TextChange& change, const PieceText& text);
// The caret or the selection may have moved from before to where they are now:
// a caret that moved is told, and so is a selection that changed.
void announceCaret(AnsiTextBox& box, TextSelection before, TextSelection now);

} // namespace quorvel
