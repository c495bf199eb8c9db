// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_fixture.h"
#include "text_words.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel::testing {
namespace {

using TextBoxWords = BoxFixture;

// A text with every kind of stop: CR LF, a TAB starting a line, a lone LF,
// a lone CR, punctuation and a blank.
//                         0 1 2 3 4  5 6 7 8 9  10 11 12 13
const AnsiText mixedStops = "ab\r\n\tcd\nx\ry, z";

TEST_F(TextBoxWords, CtrlArrowsStopAtEveryLineBreakAndWordAcrossCrLfAndTab)
{
    multi->setText(mixedStops);
    const std::vector<std::size_t> rightStops = {2, 4, 5, 7, 8, 9, 10, 11, 13, 14, 14};
    std::vector<std::size_t> right;
    for (std::size_t i = 0; i < rightStops.size(); ++i) {
        press(multi, Qt::Key_Right, Qt::ControlModifier);
        right.push_back(multi->caretPosition());
    }
    EXPECT_EQ(right, rightStops);
    // Back, a CR LF with the TAB after it is passed in one step, as the
    // blanks before a word are.
    const std::vector<std::size_t> leftStops = {13, 11, 10, 9, 8, 7, 5, 2, 0, 0};
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < leftStops.size(); ++i) {
        press(multi, Qt::Key_Left, Qt::ControlModifier);
        left.push_back(multi->caretPosition());
    }
    EXPECT_EQ(left, leftStops);
}

// Each word delete takes whole line breaks: a CR LF goes as one, never
// leaving a lone CR or LF behind.
TEST_F(TextBoxWords, CtrlBackspaceAndCtrlDeleteTakeAWholeLineBreak)
{
    const struct
    {
        const char* name;
        bool multiLine;
        AnsiText text;
        std::size_t caret;
        Qt::Key key;
        AnsiText left;
        std::size_t caretAfter;
    } cases[] = {
        {"Ctrl+Backspace at a line's start after CR LF", true, "ab\r\ncd", 4, Qt::Key_Backspace,
         "abcd", 2},
        {"Ctrl+Backspace after a lone LF", true, "ab\ncd", 3, Qt::Key_Backspace, "abcd", 2},
        {"Ctrl+Backspace after a lone CR", true, "ab\rcd", 3, Qt::Key_Backspace, "abcd", 2},
        {"Ctrl+Backspace after a TAB that starts a line", true, "ab\r\n\tcd", 5, Qt::Key_Backspace,
         "abcd", 2},
        {"Ctrl+Backspace after an empty line", true, "ab\r\n\r\ncd", 6, Qt::Key_Backspace,
         "ab\r\ncd", 4},
        {"Ctrl+Backspace after a word and a TAB", true, "x ab\tcd", 5, Qt::Key_Backspace, "x cd",
         2},
        {"Ctrl+Delete at a line's end before CR LF", true, "ab\r\ncd", 2, Qt::Key_Delete, "abcd",
         2},
        {"Ctrl+Delete before a lone LF", true, "ab\ncd", 2, Qt::Key_Delete, "abcd", 2},
        {"Ctrl+Delete before a TAB", true, "ab\tcd", 2, Qt::Key_Delete, "abcd", 2},
        {"Ctrl+Delete of a word and the TAB after it", true, "ab\tcd", 0, Qt::Key_Delete, "cd", 0},
        // On one line CR and LF are characters like punctuation.
        {"Ctrl+Backspace on one line", false, "ab\r\ncd", 4, Qt::Key_Backspace, "abcd", 2},
        {"Ctrl+Delete on one line", false, "ab\r\n cd", 2, Qt::Key_Delete, "abcd", 2},
    };
    for (const auto& c : cases) {
        AnsiTextBox* box = c.multiLine ? multi : single;
        box->setText(c.text);
        focus(box);
        box->setCaretPosition(c.caret);
        press(box, c.key, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.left) << c.name;
        EXPECT_EQ(box->caretPosition(), c.caretAfter) << c.name;
        // Undo gives the line break back whole.
        press(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.text) << c.name;
    }
}

// A run of one class longer than 4 KiB is taken 4 KiB at a time, so that a
// word step in a text without blanks never scans the whole of it; the line
// breaks around the run still go whole.
TEST_F(TextBoxWords, AWordLongerThanTheRunLimitIsTakenAPieceAtATime)
{
    const std::size_t limit = longestWordRun;
    const std::size_t start = 3;
    const std::size_t end = start + 2 * limit + 904;
    const AnsiText text = "x\r\n" + AnsiText(end - start, 'w') + " y";
    multi->setText(text);

    multi->setCaretPosition(end);
    std::vector<std::size_t> left;
    for (int step = 0; step < 4; ++step) {
        press(multi, Qt::Key_Left, Qt::ControlModifier);
        left.push_back(multi->caretPosition());
    }
    EXPECT_EQ(left, (std::vector<std::size_t>{end - limit, end - 2 * limit, start, 1}));
    multi->setCaretPosition(start);
    std::vector<std::size_t> right;
    for (int step = 0; step < 3; ++step) {
        press(multi, Qt::Key_Right, Qt::ControlModifier);
        right.push_back(multi->caretPosition());
    }
    // The last step passes the rest of the word and the blank after it.
    EXPECT_EQ(right, (std::vector<std::size_t>{start + limit, start + 2 * limit, end + 1}));

    multi->setCaretPosition(end);
    std::vector<std::size_t> sizes;
    for (int step = 0; step < 4; ++step) {
        press(multi, Qt::Key_Backspace, Qt::ControlModifier);
        sizes.push_back(multi->textSize());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{text.size() - limit, text.size() - 2 * limit,
                                               start + 2, 3}));
    EXPECT_EQ(multi->text(), "x y") << "the CR LF went whole";

    multi->setText(text);
    multi->setCaretPosition(start);
    press(multi, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(multi->textSize(), text.size() - limit);
    EXPECT_EQ(multi->bytes(0, start + 1), "x\r\nw");

    // A double-click in the middle of the run selects 4 KiB on either side.
    multi->setText(text);
    const std::size_t middle = (start + end) / 2;
    multi->setCaretPosition(middle);
    QTest::mouseDClick(multi->viewport(), Qt::LeftButton, {}, pointOf(multi, middle));
    EXPECT_EQ(multi->selectionStart(), middle - limit);
    EXPECT_EQ(multi->selectionEnd(), middle + limit);
}

TEST_F(TextBoxWords, DoubleClickSelectsTheWordTheBlanksOrThePunctuationClicked)
{
    //                         0 1 2 3 4 5 6 7 8 9 10 11 12   14 15 16 17
    multi->setText(AnsiText("one\r\n\ttwo, \xE9t\xE9 a_1"));
    const struct
    {
        std::size_t clicked;
        std::size_t first, second;
    } cases[] = {
        {1, 0, 3},    // "one"
        {5, 5, 6},    // the TAB
        {7, 6, 9},    // "two"
        {9, 9, 10},   // ","
        {10, 10, 11}, // the blank
        {12, 11, 14}, // "été": its letters are letters in the code page
        {16, 15, 18}, // "a_1": an underscore and digits belong to a word
    };
    for (const auto& c : cases) {
        QTest::mouseDClick(multi->viewport(), Qt::LeftButton, {}, pointOf(multi, c.clicked));
        EXPECT_EQ(multi->selectionStart(), c.first) << "clicked at " << c.clicked;
        EXPECT_EQ(multi->selectionEnd(), c.second) << "clicked at " << c.clicked;
    }
    // Past the end of the first line, on its line break: nothing is
    // selected and the caret goes before the break.
    const QPoint pastEnd = pointOf(multi, 2) + QPoint(100, 0);
    QTest::mouseDClick(multi->viewport(), Qt::LeftButton, {}, pastEnd);
    EXPECT_FALSE(multi->hasSelection());
    EXPECT_EQ(multi->caretPosition(), 3u);
}

} // namespace
} // namespace quorvel::testing
