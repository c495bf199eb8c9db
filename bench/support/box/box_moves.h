// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text_box.h"

#include <QPointF>
#include <cstddef>
#include <vector>

namespace quorvel::bench {

// What the user does to a box in one step: a key, with the character it
// types if any, or a left click at a point of the box's viewport given as
// fractions of its width and height.
struct BoxInput
{
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* typed = "";
    bool click = false;
    QPointF at;

    static BoxInput press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return BoxInput{key, modifiers, "", false, {}};
    }
    static BoxInput type(const char* typed) { return BoxInput{{}, {}, typed, false, {}}; }
    static BoxInput clickAt(qreal x, qreal y) { return BoxInput{{}, {}, "", true, {x, y}}; }
};

// Where the caret stands before a move is made the first time.
enum class MoveStart
{
    TextStart,
    FarDown, // see farDownPosition
    TextEnd,
};

// One move of the caret (or typed key) measured in a box: the input, which
// is timed; the input that takes the box back before each repetition, which
// is not; and where the caret starts, with the way back taken first where
// the start could already be where the move goes (End at a line's end).
struct BoxMove
{
    const char* name;
    BoxInput input;
    BoxInput back;
    MoveStart start;
    bool backFirst = false;
};

// The moves measured in a box of the given line mode: in a single-line box
// there are no lines to page or go down through.
std::vector<BoxMove> movesFor(AnsiTextBox::LineMode mode);

// Sends input to box as the keyboard or the mouse would, shortcut override
// and modifier keys included.
void deliver(AnsiTextBox& box, const BoxInput& input);

// The caret position FarDown stands for in a text of size bytes: one byte
// short of three quarters in. A round position (a multiple of a large power
// of two) could be exactly where the box's layout starts a line of its own
// and hide the cost of finding the line of an arbitrary position; one byte
// before such a position is where that cost is largest.
std::size_t farDownPosition(std::size_t size);
std::size_t startPosition(MoveStart start, std::size_t size);

// The text sizes the moves are measured at.
struct MoveSize
{
    std::size_t bytes;
    const char* name;
};
inline constexpr std::size_t kMebibyte = 1024 * 1024;
inline constexpr MoveSize kMoveSizes[] = {
    {10 * kMebibyte, "10MiB"}, {100 * kMebibyte, "100MiB"}, {256 * kMebibyte, "256MiB"}};

} // namespace quorvel::bench
