// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_events.h"
#include "box_fixture.h"

#include <QAccessible>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel::testing {
namespace {

using TextBoxAccessibility = BoxFixture;

// The offsets count bytes of "one\r\ntwo\x01": "one" is 0 to 2, CR 3, LF 4, "two" 5 to 7, the
// control byte 8, and 9 is the end. The steps build on each other: each key press and caret call
// starts from the caret and selection the one before it left.
TEST_F(TextBoxAccessibility, IsAnEditableTextWithNameTextCaretAndSelection)
{
    multi->setAccessibleName(QStringLiteral("Text before"));
    // The byte 0x01 has no glyph, so the box shows it as the one character U+2401. One byte stays
    // one character, which is what lets the same offsets serve the bytes and the text told.
    multi->setText("one\r\ntwo\x01");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(multi);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Text before"));
    EXPECT_EQ(box->text(QAccessible::Value), QStringLiteral("one\r\ntwo\u2401"));
    EXPECT_TRUE(box->state().editable);
    EXPECT_TRUE(box->state().multiLine);
    EXPECT_EQ(box->childCount(), 0);

    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 9); // one character per byte
    // The end of a range is exclusive: 3 to 7 gives CR, LF, "t" and "w".
    EXPECT_EQ(text->text(3, 7), QStringLiteral("\r\ntw"));

    // From 0 the caret goes to 5, the first byte after the CR LF.
    press(multi, Qt::Key_Down);
    EXPECT_EQ(text->cursorPosition(), 5);
    press(multi, Qt::Key_End, Qt::ShiftModifier);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 9);

    EXPECT_EQ(text->textAtOffset(6, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("two\u2401"));
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 9);
    // Offset 1 lies in "one", and the word ends before the CR at 3.
    EXPECT_EQ(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("one"));
    // One run of no attributes over the whole text, from any offset in it.
    for (const int offset : {0, 4, 9}) {
        // The offset 9 is one past the last byte and must still be answered with the whole run.
        EXPECT_EQ(text->attributes(offset, &start, &end), QString()) << offset;
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 9) << offset;
    }

    // Placing the caret also drops the selection from 5 to 9 that Shift+End made.
    text->setCursorPosition(2);
    EXPECT_EQ(multi->caretPosition(), 2u);
    EXPECT_FALSE(multi->hasSelection());
    // The euro sign goes in as the single byte 0x80. The expected text is written as two literals
    // because a hex escape takes in every hex digit after it, so "\x80e" in one literal would not
    // be 0x80 followed by "e".
    box->editableTextInterface()->insertText(2, QStringLiteral("\u20AC"));
    EXPECT_EQ(multi->text(), "on\x80"
                             "e\r\ntwo\x01");
}

TEST_F(TextBoxAccessibility, LargeTextsAreReadInRanges)
{
    // One space at 500000 splits 1,048,576 bytes into two very long words, so word reading meets a
    // start it can find and an end far away.
    AnsiText large(1 << 20, 'a');
    large[500000] = ' ';
    single->setText(large);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(single);
    ASSERT_NE(box, nullptr);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 1 << 20);
    // The value is shorter than the text, so a reader gets the rest by asking for ranges, as the
    // next check does across the space.
    EXPECT_LT(box->text(QAccessible::Value).size(), large.size());
    EXPECT_EQ(text->text(499999, 500002), QStringLiteral("a a"));
    int start = 0;
    int end = 0;
    // The second word runs from 500001 to the end, over half a million bytes. Its start is told
    // exactly, but the text given for it stays under 65,536 characters.
    const QString word = text->textAtOffset(500001, QAccessible::WordBoundary, &start, &end);
    EXPECT_EQ(start, 500001);
    EXPECT_LT(word.size(), 1 << 16);
}

// A screen reader follows the caret however it moves: by key, with or
// without a selection, and by mouse; a selection that changes is told too.
TEST_F(TextBoxAccessibility, EveryCaretMoveIsToldWithItsNewPosition)
{
    // "one two" is 0 to 6 with its CR LF at 7, "three" is 9 to 13 with its CR LF at 14, and "four"
    // is 16 to 19, so the text ends at 20.
    multi->setText("one two\r\nthree\r\nfour");
    AccessibilityEvents told;
    struct Move
    {
        const char* name;
        std::function<void()> move;
        int caret;
        // True where the move makes, changes or ends a selection. Left after Shift+Right counts
        // too, since it ends one.
        bool selects;
    };
    // The order matters, as each row starts from the caret of the row before. Down leaves 7, the
    // end of "one two", and stops at 14 because "three" is shorter; Home then goes to 9, the start
    // of that line.
    const Move moves[] = {
        {"Right", [&] { press(multi, Qt::Key_Right); }, 1, false},
        {"Ctrl+Right", [&] { press(multi, Qt::Key_Right, Qt::ControlModifier); }, 4, false},
        {"End", [&] { press(multi, Qt::Key_End); }, 7, false},
        {"Down", [&] { press(multi, Qt::Key_Down); }, 14, false},
        {"Home", [&] { press(multi, Qt::Key_Home); }, 9, false},
        {"Shift+Right", [&] { press(multi, Qt::Key_Right, Qt::ShiftModifier); }, 10, true},
        {"Left, ending the selection", [&] { press(multi, Qt::Key_Left); }, 9, true},
        {"Ctrl+End", [&] { press(multi, Qt::Key_End, Qt::ControlModifier); }, 20, false},
        {"a click", [&] { clickAt(multi, 2); }, 2, false},
        {"the program", [&] { multi->setCaretPosition(5); }, 5, false},
    };
    for (const Move& m : moves) {
        // Without this the events of earlier moves would be counted again.
        told.clear();
        m.move();
        // Comparing the whole list also catches a position told twice, not just a wrong one.
        EXPECT_EQ(told.caretMoves(multi), std::vector<int>{m.caret}) << m.name;
        EXPECT_EQ(told.selections(multi).size(), m.selects ? 1u : 0u) << m.name;
    }
}

// After an edit the caret is told where it stands in the changed text, even
// where it kept its place, and a selection the edit replaced is told gone.
TEST_F(TextBoxAccessibility, AnEditTellsTheCaretAndASelectionItReplaced)
{
    struct Edit
    {
        const char* name;
        // Sets up the caret, selection or undo step. It runs before the recorder exists, so its
        // own events are not counted.
        std::function<void()> before;
        std::function<void()> edit;
        int caret;
        // The ranges told during the edit. A selection that is gone is told as an empty range at
        // the caret, such as {1, 1} after "a" replaces the bytes 0 to 3.
        std::vector<std::pair<int, int>> selections;
    };
    const Edit edits[] = {
        {"typing", [&] { multi->setCaretPosition(3); }, [&] { type(multi, "s"); }, 4, {}},
        {"Delete",
         [&] { multi->setCaretPosition(3); },
         [&] { press(multi, Qt::Key_Delete); },
         3,
         {}},
        {"typing over a selection",
         [&] { multi->setSelection(0, 3); },
         [&] { type(multi, "a"); },
         1,
         {{1, 1}}},
        {"Backspace over a selection",
         [&] { multi->setSelection(4, 7); },
         [&] { press(multi, Qt::Key_Backspace); },
         4,
         {{4, 4}}},
        {"undo",
         [&] { type(multi, "x"); },
         [&] { press(multi, Qt::Key_Z, Qt::ControlModifier); },
         0,
         {}},
    };
    for (const Edit& e : edits) {
        multi->setText("one two");
        e.before();
        // A new recorder for each edit, made after the setup and before the edit, holds the events
        // of that edit alone.
        AccessibilityEvents told;
        e.edit();
        EXPECT_EQ(told.caretMoves(multi), std::vector<int>{e.caret}) << e.name;
        EXPECT_EQ(told.selections(multi), e.selections) << e.name;
    }
}

TEST_F(TextBoxAccessibility, AFocusedBoxShowsItByItsFrameNotOnlyByTheCaret)
{
    multi->setText("some text");
    // Works on a copy and sets everything but the border to one value, so a caret caught visible
    // in one picture and hidden in the other cannot make the two differ.
    const auto frameOf = [](const QImage& image) {
        QImage frame = image;
        // Only the frame's two outer pixels: the inside, where the caret
        // blinks, is blanked.
        for (int y = 2; y < frame.height() - 2; ++y)
            for (int x = 2; x < frame.width() - 2; ++x)
                frame.setPixel(x, y, 0);
        return frame;
    };
    focus(multi);
    const QImage focused = frameOf(multi->grab().toImage());
    // Focusing the other box takes the focus from this one. Both pictures are of the same box with
    // the same text, so the focus is what changes between them.
    focus(single);
    const QImage unfocused = frameOf(multi->grab().toImage());
    EXPECT_NE(focused, unfocused);
}

} // namespace
} // namespace quorvel::testing
