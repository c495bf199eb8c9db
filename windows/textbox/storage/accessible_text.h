// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "piece_text.h"

#include <QString>
#include <cstddef>

namespace quorvel {

// The text of [from, to) as assistive technology is told it, one character
// per byte so that offsets are byte positions: each byte as a single-line box
// shows it, except that in a multi-line box a line break is "\r\n" or "\n".
// Both the text box's accessible interface and what the box announces of its
// edits give texts in this form.
QString accessibleText(const PieceText& text, std::size_t from, std::size_t to, bool multiLine);

// A position as assistive technology takes it: an int offset, the largest
// for positions past it.
int accessibleOffset(std::size_t position);

} // namespace quorvel
