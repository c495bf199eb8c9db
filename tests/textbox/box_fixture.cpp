// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_fixture.h"

#include "accessible_roles.h"

#include <QApplication>
#include <QTest>

namespace quorvel::testing {

// Shows a real window around two boxes for each test and drives them with synthetic key and mouse
// events. The window must be exposed before a box is focused, and clicks reach a character through
// pointOf, which turns a text position into a pixel.
void BoxFixture::SetUp()
{
    // As the program's windows do, so that a screen reader finds the boxes.
    installAccessibleRoles();
    window = std::make_unique<QWidget>();
    window->resize(300, 200);
    multi = new AnsiTextBox(AnsiTextBox::LineMode::MultiLine, window.get());
    multi->setGeometry(10, 10, 265, 105);
    single = new AnsiTextBox(AnsiTextBox::LineMode::SingleLine, window.get());
    single->setGeometry(10, 130, 265, 19);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    focus(multi);
}

void BoxFixture::TearDown()
{
    // The window is the boxes' parent and deletes them with itself, so multi and single dangle
    // from here on.
    window.reset();
}

void BoxFixture::focus(AnsiTextBox* box)
{
    // hasFocus() holds only in the active window, so activation comes first.
    QApplication::setActiveWindow(window.get());
    box->setFocus(Qt::OtherFocusReason);
    // A failure here returns from focus alone; its caller goes on.
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
}

void BoxFixture::type(AnsiTextBox* box, const QString& characters)
{
    // Goes by UTF-16 unit: U+1F600 arrives as two key events, 0xD83D then 0xDE00.
    for (const QChar c : characters)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void BoxFixture::press(AnsiTextBox* box, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(box, key, modifiers);
}

QPoint BoxFixture::pointOf(AnsiTextBox* box, std::size_t position) const
{
    const QRect character = box->characterRect(position);
    // Doesn't stop the test: the point is still returned and clicked.
    EXPECT_FALSE(character.isEmpty()) << "position " << position << " is not in view";
    return {character.left() + 1, character.center().y()};
}

void BoxFixture::clickAt(AnsiTextBox* box, std::size_t position, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(box->viewport(), Qt::LeftButton, modifiers, pointOf(box, position));
}

} // namespace quorvel::testing
