// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A screen reader's words and lines are the box's own: what it reads as the
// word or the line at an offset is what a double-click selects there, what
// Ctrl+arrows step over, and what Home, End and Down take as the line.

#include "box_fixture.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace quorvel::testing {
namespace {

using TextBoxBoundaries = BoxFixture;

using Range = std::pair<std::size_t, std::size_t>;

struct BoundaryCase
{
    const char* name;
    AnsiText text;
};

// Texts with each kind of line break, a TAB, punctuation beside blanks,
// and a line long enough to wrap in the box.
const BoundaryCase boundaryCases[] = {
    {"CR LF", "one, two\r\nthree\r\n\r\nfour"},
    {"lone LF", "one, two\nthree\n\nfour"},
    {"lone CR", "one\rtwo, three\r\nfour\r"},
    {"TAB", "\tone\t\ttwo\r\n\tthree,\tfour"},
    {"wrapped line", "lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do "
                     "eiusmod tempor incididunt ut labore\r\net dolore magna aliqua"},
};

QAccessibleTextInterface* textInterfaceOf(AnsiTextBox* box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->textInterface() : nullptr;
}

Range toldRange(QAccessibleTextInterface* text, std::size_t offset,
                QAccessible::TextBoundaryType type)
{
    int start = -1;
    int end = -1;
    text->textAtOffset(static_cast<int>(offset), type, &start, &end);
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
}

bool isLineBreakByte(char byte)
{
    return byte == '\r' || byte == '\n';
}

TEST_F(TextBoxBoundaries, TheWordAtAnOffsetIsWhatADoubleClickThereSelects)
{
    QAccessibleTextInterface* text = textInterfaceOf(multi);
    ASSERT_NE(text, nullptr);
    for (const BoundaryCase& c : boundaryCases) {
        multi->setText(c.text);
        for (std::size_t offset = 0; offset < c.text.size(); ++offset) {
            if (isLineBreakByte(c.text[offset]))
                continue; // nothing to click on; a double-click there selects nothing
            multi->setCaretPosition(offset);
            QTest::mouseDClick(multi->viewport(), Qt::LeftButton, {}, pointOf(multi, offset));
            const Range selected{multi->selectionStart(), multi->selectionEnd()};
            EXPECT_EQ(toldRange(text, offset, QAccessible::WordBoundary), selected)
                << c.name << ", offset " << offset;
        }
    }
}

// Every Ctrl+Right and Ctrl+Left lands on the start of a word as the
// screen reader has it, and steps over no other word but blanks.
TEST_F(TextBoxBoundaries, CtrlArrowsStepFromWordToWordAsTheScreenReaderReadsThem)
{
    QAccessibleTextInterface* text = textInterfaceOf(multi);
    ASSERT_NE(text, nullptr);
    for (const BoundaryCase& c : boundaryCases) {
        multi->setText(c.text);
        const std::size_t size = c.text.size();
        // The start of each word the screen reader reads, and whether it is
        // made of blanks.
        std::vector<bool> startsWord(size + 1, false);
        std::vector<bool> startsBlanks(size + 1, false);
        for (std::size_t offset = 0; offset < size; ++offset) {
            const Range word = toldRange(text, offset, QAccessible::WordBoundary);
            ASSERT_LE(word.first, offset) << c.name << ", offset " << offset;
            ASSERT_GT(word.second, offset) << c.name << ", offset " << offset;
            startsWord[word.first] = true;
            const char first = c.text[word.first];
            startsBlanks[word.first] = first == ' ' || first == '\t';
        }
        startsWord[size] = true;
        const auto onlyBlanksBetween = [&](std::size_t from, std::size_t to) {
            for (std::size_t at = from + 1; at < to; ++at)
                if (startsWord[at] && !startsBlanks[at])
                    return false;
            return true;
        };
        std::size_t caret = 0;
        multi->setCaretPosition(0);
        while (caret < size) {
            press(multi, Qt::Key_Right, Qt::ControlModifier);
            const std::size_t next = multi->caretPosition();
            ASSERT_GT(next, caret) << c.name;
            EXPECT_TRUE(startsWord[next]) << c.name << ": Ctrl+Right to " << next;
            EXPECT_TRUE(onlyBlanksBetween(caret, next))
                << c.name << ": " << caret << " to " << next;
            caret = next;
        }
        while (caret > 0) {
            press(multi, Qt::Key_Left, Qt::ControlModifier);
            const std::size_t next = multi->caretPosition();
            ASSERT_LT(next, caret) << c.name;
            EXPECT_TRUE(startsWord[next]) << c.name << ": Ctrl+Left to " << next;
            EXPECT_TRUE(onlyBlanksBetween(next, caret))
                << c.name << ": " << caret << " to " << next;
            caret = next;
        }
    }
}

// The line at an offset runs from where Home takes the caret to where Down
// takes it from there: the line as shown, with its line break, or up to
// where it wraps.
TEST_F(TextBoxBoundaries, TheLineAtAnOffsetIsTheLineHomeEndAndDownMoveIn)
{
    QAccessibleTextInterface* text = textInterfaceOf(multi);
    ASSERT_NE(text, nullptr);
    bool wrapped = false;
    for (const BoundaryCase& c : boundaryCases) {
        multi->setText(c.text);
        for (std::size_t offset = 0; offset < c.text.size(); ++offset) {
            multi->setCaretPosition(offset);
            press(multi, Qt::Key_Home);
            const std::size_t start = multi->caretPosition();
            press(multi, Qt::Key_End);
            const std::size_t end = multi->caretPosition();
            press(multi, Qt::Key_Home);
            press(multi, Qt::Key_Down);
            const std::size_t next = multi->caretPosition();
            const Range line = toldRange(text, offset, QAccessible::LineBoundary);
            EXPECT_EQ(line, Range(start, next)) << c.name << ", offset " << offset;
            // Between the end of the line and the next line: its line break.
            for (std::size_t at = end; at < next; ++at)
                EXPECT_TRUE(isLineBreakByte(c.text[at])) << c.name << ", offset " << offset;
            wrapped = wrapped || (end == next && next < c.text.size());
        }
    }
    EXPECT_TRUE(wrapped) << "no case wraps a line in this box";
}

// On one line CR and LF are characters: the line is the whole text, and a
// word of punctuation goes across them as a double-click's does.
TEST_F(TextBoxBoundaries, OnOneLineTheLineIsTheTextAndLineBreaksArePunctuation)
{
    QAccessibleTextInterface* text = textInterfaceOf(single);
    ASSERT_NE(text, nullptr);
    const AnsiText bytes = "one\r\n, two";
    single->setText(bytes);
    focus(single);
    EXPECT_EQ(toldRange(text, 5, QAccessible::LineBoundary), Range(0, bytes.size()));
    QTest::mouseDClick(single->viewport(), Qt::LeftButton, {}, pointOf(single, 4));
    EXPECT_EQ(toldRange(text, 4, QAccessible::WordBoundary),
              Range(single->selectionStart(), single->selectionEnd()));
    EXPECT_EQ(toldRange(text, 4, QAccessible::WordBoundary), Range(3, 6));
}

// Lines as a screen reader steps through them with "next line": each one
// after the other, none skipped, none given twice.
TEST_F(TextBoxBoundaries, NextLineWalksTheShownLinesInOrder)
{
    QAccessibleTextInterface* text = textInterfaceOf(multi);
    ASSERT_NE(text, nullptr);
    for (const BoundaryCase& c : boundaryCases) {
        multi->setText(c.text);
        std::vector<Range> shown;
        multi->setCaretPosition(0);
        for (;;) {
            const std::size_t start = multi->caretPosition();
            press(multi, Qt::Key_Down);
            const std::size_t next = multi->caretPosition();
            shown.emplace_back(start, next);
            if (next >= c.text.size())
                break;
        }
        std::vector<Range> told;
        int start = -1;
        int end = -1;
        text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        while (start >= 0) {
            told.emplace_back(start, end);
            text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
        }
        // The text may end with an empty line after its last line break,
        // which has no character for a screen reader to stand on.
        if (shown.back().first == shown.back().second)
            shown.pop_back();
        EXPECT_EQ(told, shown) << c.name;
    }
}

} // namespace
} // namespace quorvel::testing
