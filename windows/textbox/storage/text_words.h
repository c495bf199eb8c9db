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
// The word holding position, as [first, second): the run of bytes of one
// class around it, or the line break there (CR LF counts as one). A
// double-click selects it, unless it is a line break; assistive technology
// reads it as the word at position. Past the end of the text, the last word.
std::pair<std::size_t, std::size_t> wordAround(const PieceText& text, std::size_t position,
                                               bool multiLine);
// Whether the word wordAround() gives for position is a line break.
bool isLineBreakAt(const PieceText& text, std::size_t position, bool multiLine);

} // namespace quorvel
