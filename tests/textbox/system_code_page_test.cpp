// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes under a Russian Windows: run with a Russian locale (CMake gives
// it), in which wine's ANSI code page is 1251.
#include "box_fixture.h"
#include "display_code_page.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <windows.h>

namespace quorvel::testing {
namespace {

// "Привет, мир" in code page 1251.
const AnsiText kGreeting = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0";
const AnsiText kWorld = "\xEC\xE8\xF0";

class RussianSystem : public BoxFixture
{
};

TEST_F(RussianSystem, IsTheOneTheTestRunsOn)
{
    EXPECT_EQ(GetACP(), 1251u);
}

TEST_F(RussianSystem, ABoxShowsTheFilesBytesAsCyrillicAndTypedCyrillicBecomesItsBytes)
{
    multi->setText(TextBuffer(kGreeting + "\r\n"));
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(multi);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Value), QStringLiteral("Привет, мир\r\n"));
    EXPECT_EQ(multiLineDisplay(kGreeting), QStringLiteral("Привет, мир"));

    focus(single);
    type(single, QStringLiteral("мир"));
    EXPECT_EQ(single->text(), kWorld);

    // Copied out and pasted back, the text keeps its bytes.
    QApplication::clipboard()->setText(QStringLiteral("Привет, мир"));
    single->setText(TextBuffer());
    press(single, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(single->text(), kGreeting);
}

} // namespace
} // namespace quorvel::testing
