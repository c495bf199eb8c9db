// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_fixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel::testing {
namespace {

using TextBoxLines = BoxFixture;

int rowOf(AnsiTextBox* box, std::size_t position)
{
    return box->characterRect(position).top();
}

// The rows of the box's picture, from the top, in which something other than
// the box's background is drawn.
std::vector<int> drawnRows(AnsiTextBox* box)
{
    const QImage image = box->grab().toImage();
    const QRgb background = image.pixel(image.width() / 2, image.height() - 3);
    std::vector<int> rows;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (image.pixel(x, y) != background) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// Form2's single-line txtAfter is as tall as the multi-line boxes.
TEST_F(TextBoxLines, ASingleLineBoxDrawsItsLineAtTheTopHoweverTallItIs)
{
    single->setGeometry(10, 10, 265, 105);
    single->setText(AnsiText("Quorvel"));
    const std::vector<int> rows = drawnRows(single);
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.front(), 6);
    EXPECT_LT(rows.back(), single->characterRect(0).height() + 6);
    EXPECT_LT(single->characterRect(0).top(), 6);
}

TEST_F(TextBoxLines, LineBreaksAreCrLfAndLoneLfInAMultiLineBoxOnly)
{
    const AnsiText text = "ab\r\ncd\nef\rgh";
    multi->setText(text);
    const std::size_t downStops[] = {4, 7, text.size()};
    for (const std::size_t stop : downStops) {
        press(multi, Qt::Key_Down);
        EXPECT_EQ(multi->caretPosition(), stop);
    }
    EXPECT_LT(rowOf(multi, 0), rowOf(multi, 4));
    EXPECT_LT(rowOf(multi, 4), rowOf(multi, 7));
    EXPECT_EQ(rowOf(multi, 7), rowOf(multi, 10)); // a lone CR shows as a picture in the line

    single->setText(text);
    focus(single);
    press(single, Qt::Key_End);
    EXPECT_EQ(single->caretPosition(), text.size());
    press(single, Qt::Key_Up);
    EXPECT_EQ(single->caretPosition(), text.size());
    press(single, Qt::Key_Home);
    EXPECT_EQ(single->caretPosition(), 0u);
    EXPECT_EQ(rowOf(single, 0), rowOf(single, 4));
}

TEST_F(TextBoxLines, LongLinesWrapAfterABlankOrElseAtTheWidth)
{
    const struct
    {
        AnsiText text;
        bool breaksAfterBlank;
    } cases[] = {
        {"lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod", true},
        {AnsiText(400, 'x'), false},
        {"k" + AnsiText(300, 'W') + " tail", false}, // a first word too long for the line
    };
    for (const auto& c : cases) {
        multi->setText(c.text);
        press(multi, Qt::Key_Down);
        const std::size_t wrap = multi->caretPosition();
        ASSERT_GT(wrap, 0u);
        ASSERT_LT(wrap, c.text.size());
        EXPECT_EQ(c.text[wrap - 1] == ' ', c.breaksAfterBlank) << c.text;
        EXPECT_EQ(rowOf(multi, wrap - 1), rowOf(multi, 0));
        EXPECT_LT(rowOf(multi, 0), rowOf(multi, wrap));
        EXPECT_LE(multi->characterRect(wrap - 1).right(), multi->viewport()->width());
        // End goes to the end of the wrapped line, and the caret shows there,
        // not at the start of the next line; Home goes back to its start.
        press(multi, Qt::Key_Up);
        press(multi, Qt::Key_End);
        EXPECT_EQ(multi->caretPosition(), wrap);
        const QRect caret = multi->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_EQ(caret.top() - multi->viewport()->y(), rowOf(multi, 0));
        EXPECT_GT(caret.left(), multi->viewport()->width() / 2);
        press(multi, Qt::Key_Home);
        EXPECT_EQ(multi->caretPosition(), 0u);
    }
    // On one line nothing wraps.
    single->setText(cases[0].text);
    EXPECT_EQ(rowOf(single, 0), rowOf(single, 30));
}

TEST_F(TextBoxLines, TheViewFollowsTheCaretPagesAndTheWheel)
{
    AnsiText text;
    for (int line = 0; line < 200; ++line)
        text += "line " + std::to_string(line) + "\r\n";
    multi->setText(text);
    EXPECT_FALSE(multi->characterRect(0).isEmpty());

    press(multi, Qt::Key_PageDown);
    const std::size_t afterPage = multi->caretPosition();
    EXPECT_GT(afterPage, 0u);
    EXPECT_FALSE(multi->characterRect(afterPage).isEmpty());
    press(multi, Qt::Key_PageUp);
    EXPECT_EQ(multi->caretPosition(), 0u);

    press(multi, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(multi->caretPosition(), text.size());
    EXPECT_FALSE(multi->characterRect(text.size()).isEmpty());
    EXPECT_TRUE(multi->characterRect(0).isEmpty());
    press(multi, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_FALSE(multi->characterRect(0).isEmpty());

    const QPoint inside = multi->viewport()->rect().center();
    QWheelEvent wheel(inside, multi->viewport()->mapToGlobal(inside), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(multi->viewport(), &wheel);
    EXPECT_TRUE(multi->characterRect(0).isEmpty());
    EXPECT_EQ(multi->caretPosition(), 0u); // the wheel scrolls without moving the caret

    // A single-line box scrolls sideways with the caret.
    single->setText(AnsiText(1000, 'm'));
    focus(single);
    press(single, Qt::Key_End);
    EXPECT_FALSE(single->characterRect(999).isEmpty());
    EXPECT_TRUE(single->characterRect(0).isEmpty());
    press(single, Qt::Key_Home);
    EXPECT_FALSE(single->characterRect(0).isEmpty());
}

} // namespace
} // namespace quorvel::testing
