// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "piece_text.h"

#include <cstddef>
#include <utility>

namespace quorvel {

// A run of one class longer than this is taken a piece of this length at a
// time, so that a move or a selection by words never scans a whole text
// that has no blank.
inline constexpr std::size_t longestWordRun = 4096;

// The start of the next word after position (Ctrl+Right).
std::size_t nextWordStart(const PieceText& text, std::size_t position, bool multiLine);
// The start of the word before position (Ctrl+Left).
std::size_t previousWordStart(const PieceText& text, std::size_t position, bool multiLine);
// The run of bytes of one class around position, as [first, second) (double-click).
std::pair<std::size_t, std::size_t> wordAround(const PieceText& text, std::size_t position,
                                               bool multiLine);

} // namespace quorvel
