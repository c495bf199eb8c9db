// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_fixture.h"
#include "display_code_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

using TextBoxClipboard = BoxFixture;

TEST_F(TextBoxClipboard, CutAndPasteCarryAll256BytesExactly)
{
    // Between the two runs of byte values stand a CR LF, a lone LF and a lone CR, so a paste that
    // tidied line breaks would show.
    const AnsiText bytes = allByteValues() + "\r\n\n\r" + allByteValues();
    multi->setText(bytes);
    press(multi, Qt::Key_A, Qt::ControlModifier);
    press(multi, Qt::Key_X, Qt::ControlModifier);
    // The box is empty after the cut, so what is pasted below can come only from the clipboard.
    EXPECT_EQ(multi->text(), "");
    // Other programs get the text as the box shows it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), multiLineDisplay(bytes));

    focus(single);
    press(single, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(single->text(), bytes);
    focus(multi);
    // The second paste goes in at the caret the first one left after its bytes, which gives the
    // text twice.
    press(multi, Qt::Key_V, Qt::ControlModifier);
    press(multi, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(multi->text(), bytes + bytes);

    // A selection made with the keys copies just its bytes.
    single->setText(bytes);
    focus(single);
    for (int i = 0; i < 3; ++i)
        press(single, Qt::Key_Right);
    // Three steps and then twelve with Shift select the bytes 3 to 14; on one line each step is
    // one byte, control bytes included.
    for (int i = 0; i < 12; ++i)
        press(single, Qt::Key_Right, Qt::ShiftModifier);
    press(single, Qt::Key_C, Qt::ControlModifier);
    multi->setText({});
    focus(multi);
    press(multi, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(multi->text(), bytes.substr(3, 12));
}

TEST_F(TextBoxClipboard, PlainTextFromOtherProgramsMapsToBytes)
{
    // A multi-line box turns a lone LF into CR LF and leaves an existing CR LF single; a
    // single-line box keeps both as they come. In the last row the euro sign becomes 0x80, the "ł"
    // becomes "?", and the picture U+240A becomes a bare LF that is not widened to CR LF.
    const struct
    {
        bool multiLine;
        QString plain;
        AnsiText expected;
    } cases[] = {
        {true, QStringLiteral("x\ny\r\nz"), "x\r\ny\r\nz"},
        {false, QStringLiteral("x\ny\r\nz"), "x\ny\r\nz"},
        {true, QStringLiteral("\u20AC \u0142 \u240A"), "\x80 ? \n"},
    };
    for (const auto& c : cases) {
        AnsiTextBox* box = c.multiLine ? multi : single;
        box->setText({});
        focus(box);
        QGuiApplication::clipboard()->setText(c.plain);
        press(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.expected);
    }
}

} // namespace
} // namespace quorvel::testing
