// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

using TextBoxEditing = BoxFixture;

TEST_F(TextBoxEditing, TypedCharactersBecomeTheirBytes)
{
    // '€' and '™' are Windows-1252 bytes 0x80 and 0x99; 'ł' is not in the code page.
    type(multi, QStringLiteral("Az é€™ł\u2400"));
    // The length is given because the text ends in a zero byte, which a plain literal would lose:
    // eight characters typed, eight bytes kept. The "ł" becomes "?" and U+2400, the picture of the
    // zero byte, becomes that byte.
    EXPECT_EQ(multi->text(), AnsiText("Az \xE9\x80\x99?\x00", 8));
    focus(single);
    type(single, QStringLiteral("x\u00FFy"));
    EXPECT_EQ(single->text(), "x\xFFy");
}

TEST_F(TextBoxEditing, EnterWritesTheLineBreakOfTheMode)
{
    // In a multi-line box Enter writes CR LF, from either Enter key, and Shift+Enter a lone LF. A
    // single-line box takes neither, so "a" and "b" end up side by side.
    const struct
    {
        bool multiLine;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        AnsiText expected;
    } cases[] = {
        {true, Qt::Key_Return, Qt::NoModifier, "a\r\nb"},
        {true, Qt::Key_Enter, Qt::KeypadModifier, "a\r\nb"},
        {true, Qt::Key_Return, Qt::ShiftModifier, "a\nb"},
        {false, Qt::Key_Return, Qt::NoModifier, "ab"},
        {false, Qt::Key_Return, Qt::ShiftModifier, "ab"},
    };
    for (const auto& c : cases) {
        AnsiTextBox* box = c.multiLine ? multi : single;
        box->setText({});
        focus(box);
        type(box, QStringLiteral("a"));
        press(box, c.key, c.modifiers);
        type(box, QStringLiteral("b"));
        EXPECT_EQ(box->text(), c.expected) << (c.multiLine ? "multi-line" : "single-line");
    }
}

TEST_F(TextBoxEditing, OneBackspaceOrDeleteRemovesAWholeCrLf)
{
    multi->setText("ab\r\ncd");
    press(multi, Qt::Key_Home, Qt::ControlModifier);
    // Down goes to 4, just after the CR LF, where Backspace has the whole pair before it.
    press(multi, Qt::Key_Down);
    EXPECT_EQ(multi->caretPosition(), 4u);
    press(multi, Qt::Key_Backspace);
    EXPECT_EQ(multi->text(), "abcd");

    multi->setText("ab\r\ncd");
    // End stops at 2, before the CR, so Delete has the pair after it. Removing one byte alone
    // would leave a stray CR or LF in the text.
    press(multi, Qt::Key_End);
    press(multi, Qt::Key_Delete);
    EXPECT_EQ(multi->text(), "abcd");

    // Arrow keys step over the pair too.
    multi->setText("ab\r\ncd");
    press(multi, Qt::Key_End);
    press(multi, Qt::Key_Right);
    EXPECT_EQ(multi->caretPosition(), 4u);
    press(multi, Qt::Key_Left);
    EXPECT_EQ(multi->caretPosition(), 2u);
}

TEST_F(TextBoxEditing, UndoTakesBackWordsAndRedoRestoresThem)
{
    // The typing is undone in two parts, "def" and then "abc ", the blank going with the word
    // before it. The two Backspaces are undone together.
    type(multi, QStringLiteral("abc def"));
    press(multi, Qt::Key_Backspace);
    press(multi, Qt::Key_Backspace);
    ASSERT_EQ(multi->text(), "abc d");
    // The rows run in order on one history. The fourth undo finds nothing left and changes
    // nothing, and the redo after it still works. Redo is tried by both of its keys, Ctrl+Shift+Z
    // and Ctrl+Y.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        AnsiText expected;
    } steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, "abc def"}, // the two Backspaces
        {Qt::Key_Z, Qt::ControlModifier, "abc "},    // the word "def"
        {Qt::Key_Z, Qt::ControlModifier, ""},
        {Qt::Key_Z, Qt::ControlModifier, ""},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "abc "},
        {Qt::Key_Y, Qt::ControlModifier, "abc def"},
        {Qt::Key_Y, Qt::ControlModifier, "abc d"},
    };
    for (const auto& step : steps) {
        press(multi, step.key, step.modifiers);
        EXPECT_EQ(multi->text(), step.expected);
    }
    // An edit after undo drops what could have been redone.
    press(multi, Qt::Key_Z, Qt::ControlModifier);
    // The undo just before brought "abc d" back to "abc def", so the Backspaces are waiting to be
    // redone when the "!" is typed.
    type(multi, QStringLiteral("!"));
    EXPECT_FALSE(multi->isRedoAvailable());
    EXPECT_EQ(multi->text(), "abc def!");
    // Undo then walks back through the texts before the edit, the undone
    // Backspaces no more among them.
    for (const AnsiText expected : {"abc def", "abc ", ""}) {
        press(multi, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(multi->text(), expected);
    }
    // Three undos reach the empty text: the "!", the word "def" and the word "abc ".
    EXPECT_FALSE(multi->isUndoAvailable());
}

TEST_F(TextBoxEditing, TextChangedComesWithChangesOnly)
{
    // The count is never reset, so each check below is of the running total.
    QSignalSpy changed(multi, &AnsiTextBox::textChanged);
    multi->setText("abc");
    EXPECT_EQ(changed.count(), 1);
    // Setting the text the box already has is no change and sends no signal.
    multi->setText("abc");
    EXPECT_EQ(changed.count(), 1);
    press(multi, Qt::Key_End);
    press(multi, Qt::Key_Left, Qt::ShiftModifier);
    // Ctrl+Home also ends the selection of "c" that Shift+Left made. If it stayed, the Backspace
    // would delete it and the count would rise.
    press(multi, Qt::Key_Home, Qt::ControlModifier);
    press(multi, Qt::Key_Backspace); // nothing before the caret
    EXPECT_EQ(changed.count(), 1);
    type(multi, QStringLiteral("x"));
    EXPECT_EQ(changed.count(), 2);
    // Takes out the "a" after the typed "x", leaving "xbc"; the undo then brings back just that
    // byte and counts as a change itself.
    press(multi, Qt::Key_Delete);
    EXPECT_EQ(changed.count(), 3);
    press(multi, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(multi->text(), "xabc");
    multi->setText({});
    EXPECT_EQ(changed.count(), 5);
}

// Neither box may take Tab as text: it leads from the multi-line box to the single-line one, and
// Backtab leads back.
TEST_F(TextBoxEditing, TabMovesTheFocusAndNeverInserts)
{
    multi->setText("a");
    press(multi, Qt::Key_Tab);
    EXPECT_TRUE(single->hasFocus());
    press(single, Qt::Key_Backtab);
    EXPECT_TRUE(multi->hasFocus());
    EXPECT_EQ(multi->text(), "a");
    EXPECT_EQ(single->text(), "");
}

TEST_F(TextBoxEditing, MouseClicksPlaceTheCaretAndDragsSelect)
{
    multi->setText("one two three");
    // The other box gets the focus first, so the click has to bring it over as well as place the
    // caret.
    focus(single);
    clickAt(multi, 5);
    EXPECT_TRUE(multi->hasFocus());
    EXPECT_EQ(multi->caretPosition(), 5u);
    // With Shift the click keeps 5 as the anchor and moves only the caret.
    clickAt(multi, 9, Qt::ShiftModifier);
    EXPECT_EQ(multi->selectionStart(), 5u);
    EXPECT_EQ(multi->selectionEnd(), 9u);

    // A press without Shift starts anew at 1 and drops the selection from 5 to 9.
    QTest::mousePress(multi->viewport(), Qt::LeftButton, {}, pointOf(multi, 1));
    QTest::mouseMove(multi->viewport(), pointOf(multi, 6));
    QTest::mouseRelease(multi->viewport(), Qt::LeftButton, {}, pointOf(multi, 6));
    EXPECT_EQ(multi->selectionStart(), 1u);
    EXPECT_EQ(multi->selectionEnd(), 6u);

    // The byte 9 is inside "three", which runs from 8 to 13, the end of the text. The "3" typed
    // next replaces the whole word.
    QTest::mouseDClick(multi->viewport(), Qt::LeftButton, {}, pointOf(multi, 9));
    EXPECT_EQ(multi->selectionStart(), 8u);
    EXPECT_EQ(multi->selectionEnd(), 13u);
    type(multi, QStringLiteral("3"));
    EXPECT_EQ(multi->text(), "one two 3");
}

TEST_F(TextBoxEditing, CtrlArrowsMoveByWords)
{
    single->setText("alpha, beta  gamma");
    focus(single);
    // "alpha" ends at 5, where the comma is a word of its own; the blanks after it are stepped
    // over to "beta" at 7, and the two blanks after that to "gamma" at 13. The end is 18, and one
    // more press stays there.
    const std::size_t rightStops[] = {5, 7, 13, 18, 18};
    for (const std::size_t stop : rightStops) {
        press(single, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(single->caretPosition(), stop);
    }
    // Going left from 18 gives the same stops in reverse, down to 0.
    const std::size_t leftStops[] = {13, 7, 5, 0};
    for (const std::size_t stop : leftStops) {
        press(single, Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(single->caretPosition(), stop);
    }
    // From 0 this selects "alpha" up to the comma at 5, so Delete takes out the word and leaves
    // the comma.
    press(single, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    press(single, Qt::Key_Delete);
    EXPECT_EQ(single->text(), ", beta  gamma");
}

} // namespace
} // namespace quorvel::testing
