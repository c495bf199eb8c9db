// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_events.h"
#include "working_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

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

// Each button's name is heard once: its frame is a grouping without a name.
TEST_F(ScreenReader, EachButtonIsHeardOnce)
{
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        QWidget* window = openAfresh(name);
        std::vector<QAccessibleInterface*> found;
        collect(accessible(window), found);
        std::map<QString, int> heard;
        int frames = 0;
        for (QAccessibleInterface* iface : found) {
            // (A title or label may say what a button says.)
            if (!iface->text(QAccessible::Name).isEmpty() &&
                iface->role() != QAccessible::StaticText)
                ++heard[iface->text(QAccessible::Name)];
            if (iface->object() && iface->object()->objectName().startsWith("Picture")) {
                ++frames;
                EXPECT_EQ(iface->role(), QAccessible::Grouping) << name;
                EXPECT_EQ(iface->text(QAccessible::Name), "") << name;
            }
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

// No action at all: the desktop's bridge offers Increase and Decrease for
// anything with a value interface, and the bar can't be set by the user.
TEST_F(ScreenReader, TheProgressBarSaysHowFarItIsAndOffersNoAction)
{
    QWidget* window = openAfresh("Form2");
    QAccessibleInterface* bar = accessible(child<QWidget>(window, "ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->valueInterface(), nullptr);
    QAccessibleActionInterface* actions = bar->actionInterface();
    EXPECT_TRUE(actions == nullptr || actions->actionNames().isEmpty());
    EXPECT_EQ(bar->text(QAccessible::Value), "0%");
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
