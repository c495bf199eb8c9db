// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansi_text_box.h"
#include "working_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using namespace testing;

// Moves between the windows by button, mnemonic and Tab key, and judges each step by which windows
// are visible or which control has the focus. Each test starts with the main window already shown.
class Navigation : public WorkingWindow
{
};

TEST_F(Navigation, StartsOnTheMainWindowAlone)
{
    EXPECT_EQ(visibleWindowNames(), QStringList{"Form1"});
}

TEST_F(Navigation, EachButtonReplacesTheWindowThatWasPressed)
{
    // Each press looks its window up again by name, because a window is destroyed once another has
    // replaced it and an old pointer can't be used. Command1 means something different by window:
    // on Form1 it opens Form3, on the other two it goes back.
    click(visibleWindow("Form1"), "Command2");
    EXPECT_EQ(visibleWindowNames(), QStringList{"Form2"});
    click(visibleWindow("Form2"), "Command1");
    EXPECT_EQ(visibleWindowNames(), QStringList{"Form1"});
    click(visibleWindow("Form1"), "Command1");
    EXPECT_EQ(visibleWindowNames(), QStringList{"Form3"});
    click(visibleWindow("Form3"), "Command1");
    EXPECT_EQ(visibleWindowNames(), QStringList{"Form1"});
    // Closed windows are destroyed, not hidden.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

TEST_F(Navigation, AWorkingWindowOpenedAgainStartsFresh)
{
    QWidget* form2 = open("Form2");
    browse(form2, dir.write("some.txt", "some text"));
    QTest::keyClicks(child<QLineEdit>(form2, "txtPassword"), "12");
    // These two checks make sure that the first window really holds something. Without them, the
    // empty boxes found later would prove nothing.
    ASSERT_FALSE(child<AnsiTextBox>(form2, "txtBEfore")->text().empty());
    ASSERT_TRUE(child<QPushButton>(form2, "cmdEncrypt")->isEnabled());

    click(form2, "Command1");
    click(visibleWindow("Form1"), "Command2");
    // The pointer is set anew because going back destroyed the window it pointed to.
    form2 = visibleWindow("Form2");
    ASSERT_NE(form2, nullptr);
    EXPECT_TRUE(child<QLineEdit>(form2, "txtFileName")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(form2, "txtPassword")->text().isEmpty());
    EXPECT_TRUE(child<AnsiTextBox>(form2, "txtBEfore")->text().empty());
    EXPECT_TRUE(child<AnsiTextBox>(form2, "txtAfter")->text().empty());
    EXPECT_FALSE(child<QPushButton>(form2, "cmdEncrypt")->isEnabled());
    EXPECT_EQ(child<QProgressBar>(form2, "ProgressBar1")->value(), 0);
    EXPECT_EQ(child<QProgressBar>(form2, "ProgressBar1")->maximum(), 100);
    // The new window's dialog holds no name.
    click(form2, "Command2");
    // Two dialogs in all: the first from browsing in the old window, the second from the click
    // just made.
    ASSERT_EQ(dialog.shown.size(), 2u);
    EXPECT_TRUE(dialog.shown.back().heldName.isEmpty());
}

TEST_F(Navigation, MnemonicsPressTheirButtons)
{
    // A mnemonic presses its button visibly, so the click lands a moment later.
    QWidget* form1 = visibleWindow("Form1");
    // Mnemonics work just in the active window, so each window is activated before its keys are
    // sent.
    activate(form1);
    QTest::keyClick(form1->windowHandle(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindowNames() == QStringList{"Form3"}; }));
    QWidget* form3 = visibleWindow("Form3");
    ASSERT_NE(form3, nullptr);
    activate(form3);
    // "&Browse" and "&Back" share Alt+B: each press moves the focus to the
    // next of them, and Space presses the one that has it.
    QStringList focused;
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(form3->windowHandle(), Qt::Key_B, Qt::AltModifier);
        focused.append(QApplication::focusWidget()->objectName());
    }
    // Which of the two gets the focus first is left open, so the names are sorted before they are
    // compared.
    focused.sort();
    EXPECT_EQ(focused, (QStringList{"Command1", "Command2"}));
    // Two presses may have ended on either button. If Browse has the focus, one more press brings
    // it to Back, which Space then presses.
    while (QApplication::focusWidget()->objectName() != "Command1")
        QTest::keyClick(form3->windowHandle(), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleWindowNames() == QStringList{"Form1"}; }));
}

struct TabChain
{
    const char* window;
    // Object names in the order that Tab visits them, starting with the control the test gives the
    // focus to.
    QStringList order;
};

class TabOrder : public Navigation, public ::testing::WithParamInterface<TabChain>
{
};

TEST_P(TabOrder, TabVisitsTheControlsInTheirOrder)
{
    const TabChain& chain = GetParam();
    QWidget* window = open(chain.window);
    ASSERT_NE(window, nullptr);
    // QApplication::focusWidget() gives a widget of the active window, so the window has to be
    // active before the focus is followed.
    QApplication::setActiveWindow(window);
    child<QWidget>(window, chain.order.front())->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Notes the focus first and presses Tab after, so a chain of four controls takes four presses.
    // The last press leaves the final control and has to arrive at the first one again.
    for (qsizetype i = 0; i < chain.order.size(); ++i) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, chain.order);
    // The chain closes on itself.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), chain.order.front());
}

// Labels, lines and the progress bar can't take focus and are passed;
// cmdEncrypt is passed while it is disabled, as it is when a window opens.
INSTANTIATE_TEST_SUITE_P(
    Windows, TabOrder,
    ::testing::Values(
        TabChain{"Form1", {"Picture1", "Command1", "Picture2", "Command2"}},
        TabChain{"Form2",
                 {"txtFileName", "Picture2", "Command2", "Picture1", "txtPassword", "Picture3",
                  "Command3", "txtAfter", "txtBEfore", "Picture4", "Command1"}},
        TabChain{"Form3",
                 {"txtBEfore", "txtAfter", "Picture3", "Command3", "txtPassword", "Picture1",
                  "Picture2", "Command2", "txtFileName", "Picture4", "Command1"}}),
    [](const auto& tested) { return std::string(tested.param.window); });

// Has no fixture, so it sets up its own dialog and services. The dialog is declared first and is
// therefore destroyed last.
TEST(ProgramEnd, ClosingAWorkingWindowEndsTheProgram)
{
    ScriptedFileDialog dialog;
    WindowServices services{dialog};
    showMainWindow(services);
    click(visibleWindow("Form1"), "Command1");
    ASSERT_EQ(visibleWindowNames(), QStringList{"Form3"});

    // Quitting with the last window is switched on just for this test and off again below, so that
    // later tests can close their windows without ending the program.
    QApplication::setQuitOnLastWindowClosed(true);
    bool ended = false;
    // The close has to happen inside the event loop, as a quit requested before exec() starts
    // would have no effect. The timer fires once the loop is running.
    QTimer::singleShot(0, [] { visibleWindow("Form3")->close(); });
    // Should the program not end, this fails the test instead of hanging.
    QTimer::singleShot(5000, [] { QApplication::exit(1); });
    // A normal quit gives 0, while the emergency timer above gives 1, so this tells the two
    // endings apart.
    ended = QApplication::exec() == 0;
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(visibleWindowNames().isEmpty()) << "Form1 must not come back";
    // Runs what closing the window has left in the queue while the dialog and services still
    // exist; both are gone when this function returns.
    runPostedEvents();
}

} // namespace
} // namespace quorvel
