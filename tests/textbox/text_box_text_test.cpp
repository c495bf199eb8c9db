// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_fixture.h"

#include <gtest/gtest.h>
#include <random>

namespace quorvel::testing {
namespace {

using TextBoxText = BoxFixture;

// Checks that a box keeps its text byte for byte, both when only the caret and selection move and
// when a large text is edited. The second test makes each edit twice, by keys in the box and
// directly in a plain string, and compares the two at the end.
TEST_F(TextBoxText, GivesBackEveryByteExactlyAsSet)
{
    AnsiText bytes = allByteValues();
    bytes += "\r\n\n\r\r\n" + allByteValues();
    for (AnsiTextBox* box : {multi, single}) {
        box->setText(bytes);
        EXPECT_EQ(box->text(), bytes);
        EXPECT_EQ(box->textSize(), bytes.size());
        // bytes() takes a start and an end, substr() a start and a length: 262 - 250 = 12.
        EXPECT_EQ(box->bytes(250, 262), bytes.substr(250, 12));
        // Looking around does not change it.
        focus(box);
        press(box, Qt::Key_End, Qt::ControlModifier);
        press(box, Qt::Key_Left, Qt::ShiftModifier);
        press(box, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(box->text(), bytes);
    }
}

// Large texts: edits anywhere give exactly the bytes a string edit would.
TEST_F(TextBoxText, EditsInALargeTextLandExactly)
{
    std::mt19937 random(7);
    const struct
    {
        AnsiTextBox* box;
        bool lineBreaks;
    } cases[] = {{single, false}, {multi, false}, {multi, true}};
    for (const auto& c : cases) {
        AnsiText expected(8 << 20, 'q');
        if (c.lineBreaks) {
            // Puts CR at 69 and LF at 70, then at 140 and 141, so each line is 69 letters and its
            // break.
            for (std::size_t i = 70; i < expected.size(); i += 71) {
                expected[i - 1] = '\r';
                expected[i] = '\n';
            }
        }
        c.box->setText(expected);
        focus(c.box);
        press(c.box, Qt::Key_End, Qt::ControlModifier);
        type(c.box, QStringLiteral("Z"));
        expected += 'Z';
        for (int edit = 0; edit < 20; ++edit) {
            std::size_t at = random() % expected.size();
            if (at > 0 && expected[at - 1] == '\r' && c.box == multi)
                --at; // the caret never stands inside a CR LF
            c.box->setCaretPosition(at);
            type(c.box, QStringLiteral("ab"));
            press(c.box, Qt::Key_Backspace);
            // Typing "ab" and deleting the "b" leaves one "a" more.
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), 'a');
        }
        // EXPECT_EQ would print both huge strings on a failure.
        EXPECT_TRUE(c.box->text() == expected);
    }
}

} // namespace
} // namespace quorvel::testing
