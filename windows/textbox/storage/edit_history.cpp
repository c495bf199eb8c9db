// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit_history.h"

namespace quorvel {

namespace {

// Joins two runs of pieces, merging the pieces where they meet when one
// continues the other, so that a long typed run stays a single piece.
PieceText::Pieces joined(const PieceText::Pieces& first, const PieceText::Pieces& second)
{
    PieceText::Pieces pieces = first;
    auto from = second.begin();
    if (!pieces.empty() && from != second.end() && pieces.back().continuesInto(*from)) {
        pieces.back().length += from->length;
        ++from;
    }
    pieces.insert(pieces.end(), from, second.end());
    return pieces;
}

} // namespace

void EditHistory::clear()
{
    steps_.clear();
    done_ = 0;
    runOpen_ = false;
}

bool EditHistory::joinsLast(const TextEdit& edit, EditKind kind) const
{
    if (!runOpen_ || done_ == 0 || done_ != steps_.size() || kind != lastKind_ ||
        kind == EditKind::Other)
        return false;
    const TextEdit& last = steps_.back();
    switch (kind) {
    case EditKind::Typing:
        return edit.removed.empty() &&
               edit.position == last.position + PieceText::lengthOf(last.inserted);
    case EditKind::DeletingBackward:
        return last.inserted.empty() && edit.inserted.empty() &&
               edit.position + PieceText::lengthOf(edit.removed) == last.position;
    case EditKind::DeletingForward:
        return last.inserted.empty() && edit.inserted.empty() && edit.position == last.position;
    case EditKind::Other:
        break;
    }
    return false;
}

void EditHistory::record(TextEdit edit, EditKind kind, bool endsWithBlank)
{
    // A word typed after blanks starts a new step: undo takes back a word at a time.
    const bool newWord = kind == EditKind::Typing && lastEndedWithBlank_ && !endsWithBlank;
    if (!newWord && joinsLast(edit, kind)) {
        TextEdit& last = steps_.back();
        switch (kind) {
        case EditKind::Typing:
            last.inserted = joined(last.inserted, edit.inserted);
            break;
        case EditKind::DeletingBackward:
            last.removed = joined(edit.removed, last.removed);
            last.position = edit.position;
            break;
        case EditKind::DeletingForward:
            last.removed = joined(last.removed, edit.removed);
            break;
        case EditKind::Other:
            break;
        }
        last.caretAfter = edit.caretAfter;
    } else {
        steps_.resize(done_);
        steps_.push_back(std::move(edit));
        done_ = steps_.size();
    }
    lastKind_ = kind;
    lastEndedWithBlank_ = endsWithBlank;
    runOpen_ = kind != EditKind::Other;
}

const TextEdit& EditHistory::takeUndo()
{
    runOpen_ = false;
    return steps_[--done_];
}

const TextEdit& EditHistory::takeRedo()
{
    runOpen_ = false;
    return steps_[done_++];
}

} // namespace quorvel
