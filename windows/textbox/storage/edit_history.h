// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "piece_text.h"
#include "text_change.h"

#include <cstddef>
#include <vector>

namespace quorvel {

// One change to the text: at position, the removed pieces made way for the
// inserted ones. Both stay valid because the buffers behind them never change.
struct TextEdit
{
    std::size_t position = 0;
    PieceText::Pieces removed;
    PieceText::Pieces inserted;
    TextSelection selectionBefore;
    std::size_t caretAfter = 0;
};

// How an edit came about; runs of the same kind make one undo step.
enum class EditKind
{
    Typing,
    DeletingBackward,
    DeletingForward,
    Other,
};

// Undo and redo steps. Consecutive typing (up to the end of a word and its
// blanks) and consecutive deleting in one direction join into one step.
class EditHistory
{
  public:
    void clear();
    // Adds an edit that has just been applied.
    void record(TextEdit edit, EditKind kind, bool endsWithBlank);
    // Ends the current run: the next edit starts a new step.
    void closeRun() { runOpen_ = false; }

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step to undo or redo; the caller applies it.
    const TextEdit& takeUndo();
    const TextEdit& takeRedo();

  private:
    bool joinsLast(const TextEdit& edit, EditKind kind) const;

    std::vector<TextEdit> steps_;
    std::size_t done_ = 0;
    EditKind lastKind_ = EditKind::Other;
    bool lastEndedWithBlank_ = false;
    bool runOpen_ = false;
};

} // namespace quorvel
