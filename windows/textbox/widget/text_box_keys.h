// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

namespace quorvel {

// What a key press asks a text box to do.
enum class KeyAction
{
    None, // not for the box: left to the window (Tab, Enter in a single-line box, ...)
    TypeText,
    InsertCrLf,
    InsertLf,
    DeleteBackward,
    DeleteForward,
    DeleteWordBackward,
    DeleteWordForward,
    MoveLeft,
    MoveRight,
    MoveWordLeft,
    MoveWordRight,
    MoveUp,
    MoveDown,
    MoveLineStart,
    MoveLineEnd,
    MovePageUp,
    MovePageDown,
    MoveTextStart,
    MoveTextEnd,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Undo,
    Redo,
};

struct KeyCommand
{
    KeyAction action = KeyAction::None;
    bool extendSelection = false; // a move with Shift held
};

KeyCommand keyCommandFor(const QKeyEvent& event, bool multiLine);

} // namespace quorvel
