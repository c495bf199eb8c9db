// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <array>

namespace quorvel {

namespace {

// Maps a key press to the one command a text box carries out for it, or to KeyAction::None. The
// first rule that matches wins: Enter and Tab, the fixed Redo keys, the platform's editing keys,
// Backspace with Shift, the platform's movement keys, and last plain typing. Both tables leave the
// actual key combinations to QKeyEvent::matches(), so they follow the system the program runs on.
struct StandardMove
{
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    KeyAction action;
};

// Each row pairs a movement with its selecting twin under one action; which of the two matched
// decides extendSelection.
constexpr std::array<StandardMove, 12> standardMoves = {{
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, KeyAction::MoveLeft},
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, KeyAction::MoveRight},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, KeyAction::MoveWordLeft},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, KeyAction::MoveWordRight},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, KeyAction::MoveUp},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, KeyAction::MoveDown},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, KeyAction::MoveLineStart},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, KeyAction::MoveLineEnd},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, KeyAction::MovePageUp},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, KeyAction::MovePageDown},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
     KeyAction::MoveTextStart},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, KeyAction::MoveTextEnd},
}};

struct StandardEdit
{
    QKeySequence::StandardKey key;
    KeyAction action;
};

constexpr std::array<StandardEdit, 10> standardEdits = {{
    {QKeySequence::Undo, KeyAction::Undo},
    {QKeySequence::Redo, KeyAction::Redo},
    {QKeySequence::Copy, KeyAction::Copy},
    {QKeySequence::Cut, KeyAction::Cut},
    {QKeySequence::Paste, KeyAction::Paste},
    {QKeySequence::SelectAll, KeyAction::SelectAll},
    {QKeySequence::DeleteStartOfWord, KeyAction::DeleteWordBackward},
    {QKeySequence::DeleteEndOfWord, KeyAction::DeleteWordForward},
    {QKeySequence::Delete, KeyAction::DeleteForward},
    {QKeySequence::Backspace, KeyAction::DeleteBackward},
}};

bool isTypedText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl+Alt is how AltGr reaches some systems; it types characters.
    const bool altGr =
        modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier);
    // Shift is not in this mask, so capitals and shifted symbols still count as typed.
    if (!altGr && (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Keys such as Escape carry a control character (0x1B) as their text, and one of these rejects
    // the whole text. Surrogates lie above 0x7F, so characters outside the basic plane pass.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace

KeyCommand keyCommandFor(const QKeyEvent& event, bool multiLine)
{
    const int key = event.key();
    // Enter on the numeric keypad arrives with KeypadModifier set, which would fail the modifier
    // tests below. The calls to matches() and isTypedText() still read the event's own modifiers.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!multiLine || (modifiers & ~Qt::ShiftModifier))
            return {};
        // Only Shift or no modifier at all gets this far: Enter gives CR LF, Shift+Enter a lone
        // LF.
        return {modifiers == Qt::ShiftModifier ? KeyAction::InsertLf : KeyAction::InsertCrLf};
    }
    // Shift+Tab arrives as Key_Backtab, so both keys are needed to leave moving the focus to the
    // window.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return {};
    // Redo has both of its common keys on every system.
    if ((key == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
        (key == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        return {KeyAction::Redo};
    for (const StandardEdit& edit : standardEdits) {
        if (event.matches(edit.key))
            return {edit.action};
    }
    // Plain Backspace normally matches in the table above; this also takes it while Shift is held,
    // but not with Ctrl, Alt or Meta.
    if (key == Qt::Key_Backspace && !(modifiers & ~Qt::ShiftModifier))
        return {KeyAction::DeleteBackward};
    for (const StandardMove& move : standardMoves) {
        const bool moves = event.matches(move.move);
        if (!moves && !event.matches(move.select))
            continue;
        // A single-line box has no lines to go up or down to.
        const bool vertical =
            move.action == KeyAction::MoveUp || move.action == KeyAction::MoveDown ||
            move.action == KeyAction::MovePageUp || move.action == KeyAction::MovePageDown;
        // Returning here, rather than going on with the loop, leaves the key to the window.
        if (vertical && !multiLine)
            return {};
        // When a key matches both columns, the plain move wins and the selection is not extended.
        return {move.action, !moves};
    }
    // Tried last, so that a key that also carries text is taken as a command first.
    if (isTypedText(event))
        return {KeyAction::TypeText};
    return {};
}

} // namespace quorvel
