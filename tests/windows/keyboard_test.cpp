// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_indicator.h"
#include "working_window.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

// A user with the keyboard alone: where the focus is when a window opens,
// what a focused frame shows, and which keys press a focused button.
namespace quorvel {
namespace {

using namespace testing;

class Keyboard : public WorkingWindow
{
  protected:
    // Opens the window from a fresh main window, as the user does.
    QWidget* openAfresh(const QString& name)
    {
        closeAllWindows();
        showMainWindow(services);
        QWidget* window = open(name);
        activate(window);
        return window;
    }
};

// The first control of each tab order that can take the focus (Form2's
// begins with two labels).
TEST_F(Keyboard, EachWindowOpensWithTheFocusOnTheFirstControlOfItsTabOrder)
{
    const std::pair<const char*, const char*> firsts[] = {
        {"Form1", "Picture1"}, {"Form2", "txtFileName"}, {"Form3", "txtBEfore"}};
    for (const auto& [window, first] : firsts) {
        QWidget* shown = openAfresh(window);
        ASSERT_NE(shown, nullptr) << window;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << window;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), first) << window;
        EXPECT_EQ(QApplication::focusWidget()->window(), shown) << window;
    }
}

TEST_F(Keyboard, OneTabFromTheStartOfForm1ReachesTheDecryptButton)
{
    QWidget* window = openAfresh("Form1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");
    EXPECT_EQ(QApplication::focusWidget()->window(), window);
}

struct ButtonCase
{
    const char* window;
    const char* button;
};

// Return and Enter press the focused button, as Space does, in every window.
TEST_F(Keyboard, ReturnAndEnterPressTheFocusedButton)
{
    const ButtonCase buttons[] = {
        {"Form1", "Command2"}, {"Form1", "Command1"}, {"Form2", "Command2"},
        {"Form2", "Command3"}, {"Form2", "Command1"}, {"Form3", "Command2"},
        {"Form3", "Command3"}, {"Form3", "Command1"}, {"Form3", "cmdEncrypt"},
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        for (const ButtonCase& c : buttons) {
            QWidget* window = openAfresh(c.window);
            auto* button = child<QPushButton>(window, c.button);
            ASSERT_NE(button, nullptr) << c.window << " " << c.button;
            if (QString(c.button) == "cmdEncrypt") {
                typePassword(window, "1"); // a run with no password would ask for one
                button->setEnabled(true);
            }
            button->setFocus(Qt::TabFocusReason);
            QSignalSpy pressed(button, &QPushButton::clicked);
            dialog.answer(std::nullopt); // Browse and Save see a cancelled dialog
            QTest::keyClick(button, key);
            EXPECT_EQ(pressed.count(), 1)
                << c.window << " " << c.button << " with key " << QTest::toString(key);
            runPostedEvents();
        }
    }
}

// The pixels of a frame's 2-pixel border, where its focus shows.
QImage border(QWidget* frame)
{
    QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage ring = image.copy();
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            ring.setPixel(x, y, 0);
    return ring;
}

// The lowest contrast of a pixel of the border against background.
double weakestContrast(const QImage& ring, QColor background)
{
    double weakest = 21;
    for (int y = 0; y < ring.height(); ++y)
        for (int x = 0; x < ring.width(); ++x)
            if (x < 2 || y < 2 || x >= ring.width() - 2 || y >= ring.height() - 2)
                weakest = std::min(weakest, contrastRatio(ring.pixelColor(x, y), background));
    return weakest;
}

TEST_F(Keyboard, AFrameThatTheTabKeyReachesShowsItsFocusInItsBorder)
{
    const std::pair<const char*, const char*> frames[] = {{"Form1", "Picture2"},
                                                          {"Form2", "Picture2"},
                                                          {"Form2", "Picture3"},
                                                          {"Form3", "Picture1"},
                                                          {"Form3", "Picture4"}};
    for (const auto& [windowName, frameName] : frames) {
        QWidget* window = openAfresh(windowName);
        QWidget* frame = child<QWidget>(window, frameName);
        ASSERT_NE(frame, nullptr) << frameName;
        const QImage unfocused = border(frame);
        // Tab through the chain to the frame, as the user does.
        for (int i = 0; i < 20 && QApplication::focusWidget() != frame; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), frame) << windowName << " " << frameName;
        const QImage focused = border(frame);
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                changed += focused.pixel(x, y) != unfocused.pixel(x, y);
        // A rectangle all round: at least the length of the frame's outline,
        // less the corners of the dotted one Windows' style draws.
        EXPECT_GE(changed, frame->width() + frame->height() - 4)
            << windowName << " " << frameName << " shows no focus";
        // Every pixel of the ring stands out from the window by 3:1 or more.
        const QColor background = window->palette().color(QPalette::Window);
        EXPECT_GE(weakestContrast(focused, background), 3.0) << windowName << " " << frameName;
    }
}

// The ring keeps 3:1 against the window in whatever palette the frame is
// drawn with: the light one, a dark one, and ones whose highlight or text
// colour is too close to the window to serve.
TEST_F(Keyboard, AFocusedFrameStandsOutFromTheWindowInAnyPalette)
{
    struct Colours
    {
        const char* name;
        QColor window;
        QColor highlight;
        QColor text;
    };
    const Colours palettes[] = {
        {"light", QColor(239, 239, 239), QColor(48, 140, 198), Qt::black},
        {"dark", QColor(53, 53, 53), QColor(42, 130, 218), Qt::white},
        {"pale highlight", QColor(239, 239, 239), QColor(204, 224, 255), Qt::black},
        {"all grey", QColor(119, 119, 119), QColor(136, 136, 136), QColor(102, 102, 102)},
    };
    QWidget* window = openAfresh("Form1");
    QWidget* frame = QApplication::focusWidget();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->objectName().startsWith("Picture"));
    for (const Colours& c : palettes) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, c.window);
        palette.setColor(QPalette::Highlight, c.highlight);
        palette.setColor(QPalette::WindowText, c.text);
        frame->setPalette(palette);
        EXPECT_GE(weakestContrast(border(frame), c.window), 3.0) << c.name;
    }
}

} // namespace
} // namespace quorvel
