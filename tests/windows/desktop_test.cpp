// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansi_text_box.h"
#include "working_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace quorvel {
namespace {

using namespace testing;

// Every accessible object below iface that a screen reader would reach.
void collectNamed(QAccessibleInterface* iface, std::map<QString, QString>& byObjectName,
                  QStringList& unnamed)
{
    // Walks the tree depth first. A null child is skipped together with whatever lies below it. An
    // invisible object, or one without an object name, is not recorded, but the walk still goes on
    // into its children, so a control nested in an anonymous container is found.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* childIface = iface->child(i);
        if (childIface == nullptr)
            continue;
        // An accessible part need not have a QObject behind it. It then gets an empty object name
        // here, which keeps it out of both results.
        QObject* object = childIface->object();
        const QString objectName = object ? object->objectName() : QString();
        const QString name = childIface->text(QAccessible::Name);
        const bool invisible = childIface->state().invisible;
        // A grouping (a button's frame) and a separator are heard by their
        // role alone.
        const bool namedByRole = childIface->role() == QAccessible::Grouping ||
                                 childIface->role() == QAccessible::Separator;
        if (!invisible && !objectName.isEmpty()) {
            if (name.isEmpty() && !namedByRole)
                unnamed.append(objectName);
            // The object name is the key, so of two objects with the same name the one visited
            // later stays in the map. A grouping or separator without a name is entered with an
            // empty one.
            byObjectName[objectName] = name;
        }
        collectNamed(childIface, byObjectName, unnamed);
    }
}

class Accessibility : public WorkingWindow
{
};

TEST_F(Accessibility, EveryControlAScreenReaderReachesHasAName)
{
    // Names are listed without the ampersand of the button's text: "&Encrypt File" must be heard
    // as "Encrypt File". Form3 lists just three controls; its others are covered by the check for
    // unnamed objects alone.
    const std::map<QString, std::map<QString, QString>> expected = {
        {"Form1", {{"Command2", "Encrypt File"}, {"Command1", "Decrypt File"}}},
        {"Form2",
         {{"Command2", "Browse"},
          {"cmdEncrypt", "Encrypt"},
          {"Command3", "Save Encrypted file"},
          {"Command1", "Back"},
          {"txtFileName", "File name"},
          {"txtPassword", "Password"},
          {"txtBEfore", "Text before"},
          {"txtAfter", "Text after"},
          {"ProgressBar1", "Progress"},
          {"Image1", "BEFORE"},
          {"Image2", "AFTER"},
          {"Label1", "Encrypt"},
          {"Label3", "Password (numbrers only):"}}},
        {"Form3",
         {{"cmdEncrypt", "Decrypt"}, {"Command3", "Save Decrypted file"}, {"Label1", "Decrypt"}}},
    };
    for (const auto& [windowName, names] : expected) {
        // Each round starts from a newly shown main window, so nothing from the round before is on
        // screen. Form1 is that main window itself; the other two have to be opened.
        closeAllWindows();
        showMainWindow(services);
        QWidget* window = windowName == "Form1" ? visibleWindow("Form1") : open(windowName);
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(root, nullptr);
        std::map<QString, QString> found;
        QStringList unnamed;
        collectNamed(root, found, unnamed);
        EXPECT_TRUE(unnamed.isEmpty())
            << windowName.toStdString() << ": " << unnamed.join(", ").toStdString();
        // Indexing the map adds an empty name for a control that was not found, so a missing
        // control fails the comparison and is reported like a wrong name.
        for (const auto& [object, name] : names)
            EXPECT_EQ(found[object], name)
                << windowName.toStdString() << " " << object.toStdString();
    }
}

TEST_F(Accessibility, ThePasswordBoxIsReportedAsAPasswordAndNeverReadOut)
{
    QWidget* window = open("Form2");
    typePassword(window, "123");
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(child<QLineEdit>(window, "txtPassword"));
    ASSERT_NE(box, nullptr);
    // Two separate promises: the state flag tells a screen reader what kind of box this is, and
    // the value it could read out must not contain the digits just typed.
    EXPECT_TRUE(box->state().passwordEdit);
    EXPECT_FALSE(box->text(QAccessible::Value).contains("123"));
}

TEST_F(WorkingWindow, ThePasswordNeverReachesTheClipboard)
{
    QWidget* window = open("Form3");
    // A known text goes in first, so that a copy or cut that got through would show up as a change
    // at the end.
    QApplication::clipboard()->setText("before");
    auto* password = child<QLineEdit>(window, "txtPassword");
    typePassword(window, "4242");
    // Selecting all has to come first: with nothing selected, copy and cut have nothing to take
    // and the test would pass without proving anything.
    QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(password, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(password, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_FALSE(window->windowTitle().contains("4242"));
}

// Drops mime data on a window as the desktop would and says whether the
// window took it.
bool drop(QWidget* window, QMimeData& data)
{
    // Both events are sent to the window itself, not to the child control that happens to lie
    // under its centre.
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // As on a real desktop, a window that turns down the drag gets no drop. A false result can
    // therefore come from here or from the drop event itself.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    // Whatever the drop has queued is run now, so callers can look at the window's contents as
    // soon as this returns.
    runPostedEvents();
    return dropped.isAccepted();
}

TEST_F(WorkingWindow, DroppingOneFileDoesWhatBrowseDoes)
{
    const auto file = dir.write("dropped.txt", "dropped text");
    QWidget* window = open("Form2");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(toQString(file))});
    ASSERT_TRUE(drop(window, data));
    // The drop has to have the three effects of Browse: the path appears in the box, the run
    // button is enabled, although no password has been typed, and the text is shown. The file has
    // no line end, yet the box shows one after the text.
    EXPECT_EQ(child<QLineEdit>(window, "txtFileName")->text(), toQString(file));
    EXPECT_TRUE(runEnabled(window));
    EXPECT_EQ(before(window), "dropped text\r\n");
    // The drop chose the file as Browse does: the next dialog offers it.
    dialog.answer(std::nullopt);
    click(window, "Command3");
    // Exactly one dialog, the one for saving, shows that the drop opened none of its own.
    ASSERT_EQ(dialog.shown.size(), 1u);
    // The same path, whichever separators (a drop gives Qt's own, "/").
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.shown[0].heldName),
              QDir::fromNativeSeparators(toQString(file)));
}

TEST_F(WorkingWindow, ADropReplacesTheNameChosenBeforeSoASaveDoesNotOfferIt)
{
    const auto browsed = dir.write("browsed.txt", "browsed");
    const auto dropped = dir.write("dropped.txt", "dropped");
    QWidget* window = open("Form3");
    browse(window, browsed);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(toQString(dropped))});
    ASSERT_TRUE(drop(window, data));
    dialog.answer(std::nullopt);
    click(window, "Command3");
    // The first dialog belongs to Browse and the second to the save, so the drop in between opened
    // none. Index 1 is therefore the save dialog.
    ASSERT_EQ(dialog.shown.size(), 2u);
    EXPECT_EQ(dialog.shown[1].purpose, FileDialog::Purpose::Save);
    EXPECT_EQ(QDir::fromNativeSeparators(dialog.shown[1].heldName),
              QDir::fromNativeSeparators(toQString(dropped)));
    EXPECT_EQ(readBytes(browsed), "browsed") << "the earlier file was not offered or replaced";
}

TEST_F(WorkingWindow, DroppingAFileThatCannotBeLoadedSaysWhy)
{
    QWidget* window = open("Form3");
    QMimeData data;
    // A folder is a local path too, so the window takes the drop, and the failure comes later,
    // when it tries to load the path.
    data.setUrls({QUrl::fromLocalFile(toQString(dir.path()))});
    // The answerer has to exist before the drop: the message appears while the drop is still being
    // handled, and its text is checked right after.
    MessageBoxAnswerer answerer;
    ASSERT_TRUE(drop(window, data));
    ASSERT_EQ(answerer.texts.size(), 1);
    // The end of the message alone is compared, which leaves open what stands before the colon.
    EXPECT_TRUE(answerer.texts[0].endsWith(": it is a folder, not a file."))
        << answerer.texts[0].toStdString();
    EXPECT_EQ(before(window), "");
}

TEST_F(WorkingWindow, DropsOfSeveralFilesOrOfNoLocalFileAreRefused)
{
    const auto a = dir.write("a.txt", "a");
    const auto b = dir.write("b.txt", "b");
    QWidget* window = open("Form2");
    // Three ways to miss the rule of one local file: two files, a web address, and plain text that
    // spells a valid path but carries no URL.
    QMimeData several;
    several.setUrls({QUrl::fromLocalFile(toQString(a)), QUrl::fromLocalFile(toQString(b))});
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/notes.txt")});
    QMimeData text;
    text.setText(toQString(a));
    for (QMimeData* data : {&several, &remote, &text})
        EXPECT_FALSE(drop(window, *data));
    // The same window was offered all three, so these checks after the loop show that none of them
    // left a trace.
    EXPECT_TRUE(child<QLineEdit>(window, "txtFileName")->text().isEmpty());
    EXPECT_EQ(before(window), "");
    EXPECT_FALSE(runEnabled(window));
}

} // namespace
} // namespace quorvel
