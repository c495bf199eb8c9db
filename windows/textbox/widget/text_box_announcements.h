// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text_change.h"

#include <QString>
#include <cstddef>

namespace quorvel {

class AnsiTextBox;
class PieceText;

// What the text box announces of its own changes to assistive technology,
// as a Qt widget sends its own events (the interface that answers questions
// about the box is in accessibility/text_box_accessible.h). The box calls
// these from the one place its caret changes and the one place its edits
// land; each does nothing while no assistive technology listens.

// Texts longer than this are never handed out whole to assistive technology
// or an input method: what an edit that large removed or inserted is told
// cut to this many bytes.
inline constexpr std::size_t longestToldText = 4096;

// The text a reset of the whole text is about to remove, as it is to be
// told (cut to longestToldText); nothing while no assistive technology
// listens.
QString textToBeReplaced(const AnsiTextBox& box);
// The whole text was replaced: removed is what textToBeReplaced() gave just
// before. Told as the old text removed and the new one inserted, each cut
// to longestToldText, so that a client keeps the box's start as it is.
void announceTextReset(AnsiTextBox& box, const QString& removed);
// The text an edit removed and inserted (the removed bytes are read from the
// change's pieces, the inserted ones from text as it is after the edit).
void announceEdit(AnsiTextBox& box, const TextChange& change, const PieceText& text);

// When the caret is told: only when it moved, or always, as after an edit,
// which leaves the caret in a text that changed around it.
enum class CaretTelling
{
    IfMoved,
    Always,
};

// The caret or the selection may have changed from before to now: the caret
// is told as telling says, and a selection that changed is told too.
void announceCaret(AnsiTextBox& box, TextSelection before, TextSelection now, CaretTelling telling);

} // namespace quorvel
