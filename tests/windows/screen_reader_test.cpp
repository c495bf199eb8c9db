// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_events.h"
#include "focus_return.h"
#include "working_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <private/qaccessiblebridgeutils_p.h>

// The windows as a screen reader finds them through the accessibility layer.
namespace quorvel {
namespace {

using namespace testing;

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every visible accessible object below iface.
void collect(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& found)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        if (c == nullptr || c->state().invisible)
            continue;
        found.push_back(c);
        collect(c, found);
    }
}

class ScreenReader : public WorkingWindow
{
  protected:
    QWidget* openAfresh(const QString& name)
    {
        closeAllWindows();
        showMainWindow(services);
        return open(name);
    }
};

TEST_F(ScreenReader, WindowsAreFrames)
{
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        QWidget* window = openAfresh(name);
        ASSERT_NE(accessible(window), nullptr) << name;
        EXPECT_EQ(accessible(window)->role(), QAccessible::Window) << name;
        EXPECT_EQ(accessible(window)->text(QAccessible::Name), window->windowTitle()) << name;
    }
}

// Each frame stop says which button it frames; each button's name is heard
// once among the controls, the frame being a grouping around that one button.
TEST_F(ScreenReader, EachFrameNamesItsButtonAndEachButtonIsHeardOnce)
{
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        QWidget* window = openAfresh(name);
        std::vector<QAccessibleInterface*> found;
        collect(accessible(window), found);
        std::map<QString, int> heard;
        int frames = 0;
        for (QAccessibleInterface* iface : found) {
            if (iface->object() && iface->object()->objectName().startsWith("Picture")) {
                ++frames;
                EXPECT_EQ(iface->role(), QAccessible::Grouping) << name;
                ASSERT_EQ(iface->childCount(), 1) << name;
                QAccessibleInterface* button = iface->child(0);
                EXPECT_EQ(button->role(), QAccessible::Button) << name;
                EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << name;
                EXPECT_EQ(iface->text(QAccessible::Name), button->text(QAccessible::Name)) << name;
                EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty()) << name;
                continue;
            }
            // (A title or label may say what a button says.)
            if (!iface->text(QAccessible::Name).isEmpty() &&
                iface->role() != QAccessible::StaticText)
                ++heard[iface->text(QAccessible::Name)];
        }
        EXPECT_EQ(frames, QString(name) == "Form1" ? 2 : 4) << name;
        for (const auto& [text, count] : heard)
            EXPECT_EQ(count, 1) << name << ": \"" << text.toStdString() << "\" is heard " << count
                                << " times";
    }
}

TEST_F(ScreenReader, SeparatorsAreSeparators)
{
    QWidget* window = openAfresh("Form3");
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) {
        QAccessibleInterface* iface = accessible(child<QWidget>(window, line));
        ASSERT_NE(iface, nullptr) << line;
        EXPECT_EQ(iface->role(), QAccessible::Separator) << line;
    }
}

// A screen reader reads a progress bar by its value. The desktop's bridge
// offers Increase and Decrease for anything with a value; the bar can't be
// set by the user, so they fail and leave it as it is.
TEST_F(ScreenReader, TheProgressBarGivesItsValueAndCantBeSet)
{
    QWidget* window = openAfresh("Form2");
    auto* progress = child<QProgressBar>(window, "ProgressBar1");
    QAccessibleInterface* bar = accessible(progress);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    progress->setMaximum(2000);
    for (const int at : {0, 500, 2000}) {
        progress->setValue(at);
        EXPECT_EQ(value->currentValue().toInt(), at);
        EXPECT_EQ(value->maximumValue().toInt(), 2000);
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("%1%").arg(at / 20));
    }
    progress->setValue(500);
    for (const QString& action : {QAccessibleActionInterface::increaseAction(),
                                  QAccessibleActionInterface::decreaseAction()}) {
        EXPECT_FALSE(QAccessibleBridgeUtils::performEffectiveAction(bar, action))
            << action.toStdString();
        EXPECT_EQ(progress->value(), 500);
    }
    QAccessibleActionInterface* actions = bar->actionInterface();
    EXPECT_TRUE(actions == nullptr || actions->actionNames().isEmpty());
}

// A screen reader hears the bar rise to 100% at the end of a run, and then
// go back to 0%.
TEST_F(ScreenReader, TheProgressBarIsToldReachingAHundredPercentAtTheEndOfARun)
{
    const struct
    {
        const char* window;
        std::size_t size;
    } runs[] = {{"Form2", 10}, {"Form3", 24 << 20}, {"Form2", (24 << 20) + 3}};
    for (const auto& r : runs) {
        QWidget* window = openAfresh(r.window);
        browse(window, dir.write("in.txt", AnsiText(r.size, 'x')));
        typePassword(window, "7");
        QWidget* bar = child<QWidget>(window, "ProgressBar1");
        AccessibilityEvents told;
        run(window);
        const std::vector<QString> values = told.values(bar);
        ASSERT_GE(values.size(), 2u) << r.size;
        EXPECT_EQ(values[values.size() - 2], "100%") << r.size;
        EXPECT_EQ(values.back(), "0%") << r.size;
        EXPECT_EQ(accessible(bar)->text(QAccessible::Value), "0%");
    }
}

TEST_F(ScreenReader, EveryBoxIsLabelledByWhatNamesItOnScreen)
{
    const std::pair<const char*, const char*> labelled[] = {{"txtFileName", "Label2"},
                                                            {"txtPassword", "Label3"},
                                                            {"txtBEfore", "Image1"},
                                                            {"txtAfter", "Image2"}};
    for (const char* name : {"Form2", "Form3"}) {
        QWidget* window = openAfresh(name);
        for (const auto& [box, label] : labelled) {
            QAccessibleInterface* iface = accessible(child<QWidget>(window, box));
            ASSERT_NE(iface, nullptr) << box;
            QStringList labels;
            for (const auto& [other, relation] : iface->relations(QAccessible::Label))
                labels << other->object()->objectName();
            EXPECT_EQ(labels, QStringList{label}) << name << " " << box;
        }
    }
}

TEST_F(ScreenReader, ThePasswordBoxSaysWhatItTakes)
{
    QWidget* window = openAfresh("Form3");
    QAccessibleInterface* box = accessible(child<QLineEdit>(window, "txtPassword"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Description), "A number from 0 to 255");
}

// Whatever the user does in the password box, assistive technology hears
// that characters came and went, and how many, but never which.
TEST_F(ScreenReader, ThePasswordIsNeverToldToAssistiveTechnology)
{
    QWidget* window = openAfresh("Form2");
    auto* password = child<QLineEdit>(window, "txtPassword");
    password->setFocus();
    AccessibilityEvents told;
    QTest::keyClicks(password, "42");
    QTest::keyClick(password, Qt::Key_Backspace);
    QTest::keyClicks(password, "7x"); // the letter empties the box
    QTest::keyClicks(password, "255");
    password->selectAll();
    QTest::keyClicks(password, "13");
    QStringList texts;
    int changes = 0;
    for (const ToldEvent& event : told.events) {
        if (event.object != password || event.text.isEmpty())
            continue;
        ++changes;
        texts << event.text;
        for (const QChar c : event.text)
            EXPECT_FALSE(c.isDigit() || c == u'x') << "told: " << event.text.toStdString();
    }
    EXPECT_GE(changes, 8) << "each change is still told";
    // The counts stay true: "255" selected and replaced by "1" tells three
    // characters removed, one inserted.
    EXPECT_TRUE(texts.contains(QString(3, texts.constFirst().front())));

    QAccessibleTextInterface* text = accessible(password)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 2);
    EXPECT_FALSE(text->text(0, 2).contains("13"));
}

// The name of the notification shown last by window's notice, or nothing.
QString lastNotice(const AccessibilityEvents& told)
{
    QString heard;
    for (const ToldEvent& event : told.events) {
        if (event.type != QAccessible::ObjectShow || event.object == nullptr)
            continue;
        QAccessibleInterface* iface = accessible(event.object);
        if (iface != nullptr && iface->role() == QAccessible::Notification)
            heard = iface->text(QAccessible::Name);
    }
    return heard;
}

// What fills a box away from the focus is told as a notice, and so is a
// password box emptied by a key that is not a digit; the focus stays.
TEST_F(ScreenReader, FilledBoxesAndAnEmptiedPasswordAreToldWithoutMovingTheFocus)
{
    QWidget* window = openAfresh("Form2");
    auto* password = child<QLineEdit>(window, "txtPassword");
    AccessibilityEvents told;
    browse(window, dir.write("diary.txt", "Dear diary"));
    EXPECT_EQ(lastNotice(told), "BEFORE now holds diary.txt");
    told.clear();
    password->setFocus();
    QTest::keyClicks(password, "4");
    EXPECT_EQ(lastNotice(told), "");
    QTest::keyClicks(password, "x");
    EXPECT_EQ(password->text(), "");
    EXPECT_EQ(lastNotice(told), "Password box emptied: it takes numbers only");
    told.clear();
    QTest::keyClick(password, Qt::Key_Backspace); // already empty: nothing to tell
    EXPECT_EQ(lastNotice(told), "");
    QTest::keyClicks(password, "42");
    QWidget* focused = QApplication::focusWidget();
    run(window);
    EXPECT_EQ(lastNotice(told), "AFTER now holds the result");
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

// A box reached by Tab is told as focused before its caret and selection,
// so that a screen reader announces it with its label.
TEST_F(ScreenReader, ABoxReachedByTabIsFocusedBeforeItsCaretMoves)
{
    QWidget* window = openAfresh("Form2");
    auto* password = child<QLineEdit>(window, "txtPassword");
    password->setText("42");
    child<QWidget>(window, "Picture1")->setFocus(Qt::OtherFocusReason);
    AccessibilityEvents told;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), password);
    QCoreApplication::processEvents();
    std::vector<QAccessible::Event> order;
    for (const ToldEvent& event : told.events)
        if (event.object == password &&
            (event.type == QAccessible::Focus || event.type == QAccessible::TextCaretMoved ||
             event.type == QAccessible::TextSelectionChanged))
            order.push_back(event.type);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), QAccessible::Focus);
    EXPECT_NE(std::find(order.begin(), order.end(), QAccessible::TextSelectionChanged), order.end())
        << "the selection Tab makes is still told";
}

// When a dialog over a window closes and no activation comes back, the
// window is made active again with the focus where it was, and that is told.
TEST_F(ScreenReader, AWindowIsActiveAgainWithItsFocusAfterADialog)
{
    QWidget* window = openAfresh("Form2");
    auto* browse = child<QWidget>(window, "Command2");
    browse->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([browse] { return browse->hasFocus(); }));
    AccessibilityEvents told;
    {
        const FocusReturn focusReturn(window);
        QWidget over;
        over.show();
        over.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
        over.close();
        // The activation the window manager sends is lost.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(nullptr);
        QT_WARNING_POP
        told.clear();
    }
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), browse);
    bool windowTold = false;
    bool focusTold = false;
    for (const ToldEvent& event : told.events) {
        windowTold =
            windowTold || (event.object == window && event.type == QAccessible::StateChanged);
        focusTold = focusTold || (event.object == browse && event.type == QAccessible::Focus);
    }
    EXPECT_TRUE(windowTold);
    EXPECT_TRUE(focusTold);
}

// Shift+F10 opens a text box's menu, as the Menu key does.
TEST_F(ScreenReader, ShiftF10OpensTheBoxesMenus)
{
    QWidget* window = openAfresh("Form3");
    for (const char* name : {"txtFileName", "txtPassword", "txtBEfore", "txtAfter"}) {
        auto* box = child<QWidget>(window, name);
        window->activateWindow();
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); })) << name;
        bool opened = false;
        const auto closeMenu = [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                opened = true;
                menu->close();
            }
        };
        // A menu shown by exec() is closed from its own loop, one shown by
        // popup() once the key has been handled.
        QTimer::singleShot(0, closeMenu);
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
        closeMenu();
        EXPECT_TRUE(opened) << name;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
    }
}

// A message box is an alert that says its message, and holds nothing a
// screen reader would meet as an unnamed, empty control.
TEST_F(ScreenReader, AMessageBoxHoldsOnlyWhatItShows)
{
    QWidget* window = openAfresh("Form2");
    browse(window, dir.write("in.txt", "text"));
    QString role;
    QString description;
    QStringList children;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* iface = accessible(box);
        role = iface->role() == QAccessible::AlertMessage ? "alert" : "other";
        description = iface->text(QAccessible::Description);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* c = iface->child(i);
            children << (c->state().invisible ? "invisible " : "") + c->text(QAccessible::Name);
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    run(window); // with no password
    EXPECT_EQ(role, "alert");
    EXPECT_EQ(description, "You must write a password.");
    EXPECT_EQ(children, (QStringList{"You must write a password.", ""}))
        << children.join(" | ").toStdString();
}

} // namespace
} // namespace quorvel
