// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "piece_text.h"

#include <algorithm>
#include <cstddef>

namespace quorvel {

// Where the caret and the other end of the selection stand; no selection
// when they stand together.
struct TextSelection
{
    std::size_t anchor = 0;
    std::size_t caret = 0;

    std::size_t start() const { return std::min(anchor, caret); }
    std::size_t end() const { return std::max(anchor, caret); }
    bool empty() const { return anchor == caret; }
    // The same bytes selected (where the caret stands aside).
    bool selectsAlike(const TextSelection& other) const
    {
        return (empty() && other.empty()) || (start() == other.start() && end() == other.end());
    }
};

// What an edit did, in the positions from before it: [position, position +
// removed) became inserted bytes, with the selection as it stood before.
struct TextChange
{
    std::size_t position = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;
    PieceText::Pieces removedPieces; // still readable through PieceText::bytesOf()
    TextSelection selectionBefore;
};

} // namespace quorvel
