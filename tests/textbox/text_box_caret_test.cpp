// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// In a multi-line box the caret never stands between the CR and the LF of a
// line break, however it is put there: by keys, the mouse, undo and redo, or
// a screen reader. A caret there would let the next key split the pair.

#include "box_fixture.h"

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

using TextBoxCaret = BoxFixture;

// True only strictly between the two bytes: in "ab\r\ncd" for 3, not for 2 or 4. The range checks
// come first because both the byte before the position and the byte at it are read; 0 and the
// text's size are always outside.
bool insideCrLf(std::string_view text, std::size_t position)
{
    return position > 0 && position < text.size() && text[position - 1] == '\r' &&
           text[position] == '\n';
}

// The box's text interfaces as a screen reader reaches them.
QAccessibleTextInterface& accessibleText(AnsiTextBox* box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    // A reference cannot be null, and the ASSERT macros work only in functions that return void,
    // so a missing interface ends the whole run here.
    if (text == nullptr)
        qFatal("the box has no accessible text interface");
    return *text;
}

// Changing the text goes through a different interface from reading it and placing the caret, so
// it needs its own lookup.
QAccessibleEditableTextInterface& accessibleEditing(AnsiTextBox* box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface* editing =
        accessible ? accessible->editableTextInterface() : nullptr;
    if (editing == nullptr)
        qFatal("the box has no accessible editable text interface");
    return *editing;
}

// Each way starts from a fresh text, places the caret, and is then checked for where the caret and
// anchor stand and for a line break still in one piece.
TEST_F(TextBoxCaret, NoWayOfPlacingTheCaretLeavesItInsideACrLf)
{
    // The CR LF at 2 is the one every step aims into.
    //                 0 1 2 3 4 5
    const AnsiText text = "ab\r\ncd";
    struct Way
    {
        const char* name;
        AnsiText text; // the text the way starts from
        std::function<void()> place;
        std::size_t caret;  // where the caret ends
        // Equal to the caret where the way leaves no selection.
        std::size_t anchor; // where the other end of the selection ends
    };
    // The steps are only stored here and run later in the loop, after the row's text has been set.
    // Where a position would fall on 3, the expected one is 2, before the CR, unless the move is
    // going right, which ends at 4.
    const Way ways[] = {
        {"Left from the next line", text,
         [&] {
             multi->setCaretPosition(4);
             press(multi, Qt::Key_Left);
         },
         2, 2},
        {"Right from the line's end", text,
         [&] {
             multi->setCaretPosition(2);
             press(multi, Qt::Key_Right);
         },
         4, 4},
        {"Shift+Left from the next line", text,
         [&] {
             // The first Shift+Left goes from 5 to 4. The second crosses both bytes to 2, while
             // the anchor stays at 5.
             multi->setCaretPosition(5);
             press(multi, Qt::Key_Left, Qt::ShiftModifier);
             press(multi, Qt::Key_Left, Qt::ShiftModifier);
         },
         2, 5},
        {"Shift+Right from the line's end", text,
         [&] {
             // The first Shift+Right reaches 2, the second crosses the pair to 4.
             multi->setCaretPosition(1);
             press(multi, Qt::Key_Right, Qt::ShiftModifier);
             press(multi, Qt::Key_Right, Qt::ShiftModifier);
         },
         4, 1},
        {"End of the first line", text,
         [&] {
             multi->setCaretPosition(0);
             press(multi, Qt::Key_End);
         },
         2, 2},
        {"Up from the end of a longer second line", "ab\r\ncdefg",
         [&] {
             // The caret starts at the end of "cdefg", a column the first line does not have, so
             // Up stops at that line's end, before its CR.
             multi->setCaretPosition(9);
             press(multi, Qt::Key_Up);
         },
         2, 2},
        {"Ctrl+Left from the next line", text,
         [&] {
             multi->setCaretPosition(4);
             press(multi, Qt::Key_Left, Qt::ControlModifier);
         },
         2, 2},
        {"Ctrl+Right from the line's end", text,
         [&] {
             multi->setCaretPosition(2);
             press(multi, Qt::Key_Right, Qt::ControlModifier);
         },
         4, 4},
        {"Backspace that joins a CR to an LF", "ab\rX\ncd",
         [&] {
             // Removing the "X" at 3 brings the CR at 2 and the LF together. The caret would be
             // left at 3, now inside a pair that did not exist before the key, so it has to move
             // to 2 after the edit.
             multi->setCaretPosition(4);
             press(multi, Qt::Key_Backspace);
         },
         2, 2},
        {"Delete that joins a CR to an LF", "ab\rX\ncd",
         [&] {
             // Delete leaves the caret where it was, at 3, and the edit closes the pair around it,
             // so even a caret that did not move must be checked again.
             multi->setCaretPosition(3);
             press(multi, Qt::Key_Delete);
         },
         2, 2},
        {"a click past the line's end", text,
         [&] {
             // The point is 120 pixels to the right of the byte at 1, beyond the end of "ab", so
             // the nearest place for the caret is the end of that line.
             QTest::mouseClick(multi->viewport(), Qt::LeftButton, {},
                               pointOf(multi, 1) + QPoint(120, 0));
         },
         2, 2},
        {"a drag past the line's end", text,
         [&] {
             // The press sets the anchor at 5, and dragging back up past the end of the first line
             // stops the caret at 2.
             QTest::mousePress(multi->viewport(), Qt::LeftButton, {}, pointOf(multi, 5));
             QTest::mouseMove(multi->viewport(), pointOf(multi, 1) + QPoint(120, 0));
             QTest::mouseRelease(multi->viewport(), Qt::LeftButton, {},
                                 pointOf(multi, 1) + QPoint(120, 0));
         },
         2, 5},
        {"a double-click on the line break", text,
         [&] {
             // There is no word past the end of the line, so the caret is placed and nothing is
             // selected.
             QTest::mouseDClick(multi->viewport(), Qt::LeftButton, {},
                                pointOf(multi, 1) + QPoint(120, 0));
         },
         2, 2},
        {"undo and redo of a Backspace that joined a CR to an LF", "ab\rX\ncd",
         [&] {
             multi->setCaretPosition(4);
             press(multi, Qt::Key_Backspace);
             // Undo brings the "X" back and parts the two bytes; redo joins them again and must
             // put the caret outside the pair just as the first Backspace did.
             press(multi, Qt::Key_Z, Qt::ControlModifier);
             press(multi, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         2, 2},
        {"undo of typing over a selection made from inside the CR LF", text,
         [&] {
             // The start at 3 is inside the pair and counts as 2, so the "X" replaces the CR, the
             // LF and the "c". Undo brings back those bytes and the selection, with its anchor at
             // 2 and its caret at 5.
             multi->setSelection(3, 5);
             type(multi, QStringLiteral("X"));
             press(multi, Qt::Key_Z, Qt::ControlModifier);
         },
         5, 2},
        {"the program", text, [&] { multi->setCaretPosition(3); }, 2, 2},
        {"the program's selection", text, [&] { multi->setSelection(3, 3); }, 2, 2},
        {"a screen reader's cursor", text, [&] { accessibleText(multi).setCursorPosition(3); }, 2,
         2},
        {"a screen reader's selection ending there", text,
         [&] { accessibleText(multi).setSelection(0, 0, 3); }, 2, 0},
        {"a screen reader's selection starting there", text,
         [&] { accessibleText(multi).setSelection(0, 3, 6); }, 6, 2},
        {"a screen reader's added selection", text,
         [&] { accessibleText(multi).addSelection(3, 5); }, 5, 2},
        {"a screen reader's edit that joins a CR to an LF", "ab\rX\ncd",
         [&] { accessibleEditing(multi).deleteText(3, 4); }, 2, 2},
    };
    for (const Way& way : ways) {
        // Setting the text anew keeps one way's edits and selection out of the next.
        multi->setText(way.text);
        focus(multi);
        way.place();
        const std::string_view now = multi->text();
        const std::size_t caret = multi->caretPosition();
        // The box gives the selection in order, start before end, so the anchor is whichever end
        // the caret is not at. With the selection 2 to 5 and the caret at 5 it is 2; with no
        // selection all three are equal.
        const std::size_t anchor =
            caret == multi->selectionStart() ? multi->selectionEnd() : multi->selectionStart();
        EXPECT_FALSE(insideCrLf(now, caret)) << way.name;
        EXPECT_FALSE(insideCrLf(now, anchor)) << way.name;
        EXPECT_EQ(caret, way.caret) << way.name;
        EXPECT_EQ(anchor, way.anchor) << way.name;
        // Every way ends with the one CR LF whole.
        EXPECT_EQ(now.find("\r\n"), 2u) << way.name;
        // Finding the pair at 2 would not show a stray CR or LF elsewhere, so both are counted
        // too.
        EXPECT_EQ(std::count(now.begin(), now.end(), '\r'), 1) << way.name;
        EXPECT_EQ(std::count(now.begin(), now.end(), '\n'), 1) << way.name;
    }
}

// On one line CR and LF are characters like any other: the caret may stand
// between them, and a screen reader may put it there.
TEST_F(TextBoxCaret, OnOneLineTheCaretStandsBetweenCrAndLf)
{
    single->setText("ab\r\ncd");
    focus(single);
    single->setCaretPosition(2);
    // From 2 the caret moves by one byte to 3, where a multi-line box would go on to 4.
    press(single, Qt::Key_Right);
    EXPECT_EQ(single->caretPosition(), 3u);
    // A multi-line box would turn this 3 into 2; here it stands.
    accessibleText(single).setCursorPosition(3);
    EXPECT_EQ(single->caretPosition(), 3u);
}

} // namespace
} // namespace quorvel::testing
