// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_steps.h"
#include "working_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace quorvel {
namespace {

using namespace testing;

TEST_F(RealDialogWindow, BrowseAndSaveThroughQtsOwnDialogs)
{
    const auto plain = dir.write("letter.txt", "Dear friend\r\n");
    const auto secret = dir.path() / "secret.txt";
    QWidget* window = open("Form2");

    // Both answers are queued before the first click, because each click returns only once its
    // dialog has been dealt with. The first goes to Command2's dialog, the second to Command3's.
    DialogSteps user(
        {DialogSteps::choose(toQString(plain)), DialogSteps::choose(toQString(secret))});
    click(window, "Command2");
    EXPECT_EQ(before(window), "Dear friend\r\n");
    EXPECT_EQ(child<QLineEdit>(window, "txtFileName")->text(), toQString(plain));
    typePassword(window, "31");
    run(window);
    click(window, "Command3");
    EXPECT_EQ(user.done(), 2u);
    // The text already ends in CR LF, so loading adds none. That pair is combined with the key
    // like the rest (13 XOR 31 is 18, 10 XOR 31 is 21), while the pair that saving adds stays
    // plain.
    EXPECT_EQ(readBytes(secret), xored("Dear friend\r\n", 31) + "\r\n");

    EXPECT_EQ(user.dialogTitles, (QStringList{"Open", "Save As"}));
    EXPECT_EQ(user.offeredFilters, (QStringList{"Text files (*.txt)", "Text files (*.txt)"}));
    // The save dialog offers the name chosen in the open dialog.
    EXPECT_EQ(user.preselected.value(1), "letter.txt");
}

TEST_F(RealDialogWindow, ReplacingAFileIsConfirmedAndADeclinedSaveWritesNothing)
{
    const auto plain = dir.write("letter.txt", "new words");
    const auto target = dir.write("existing.txt", "precious");
    QWidget* window = open("Form3");
    {
        // Each block ends its DialogSteps before the next is made, so done() counts the steps of
        // one click only.
        DialogSteps user({DialogSteps::choose(toQString(plain))});
        click(window, "Command2");
    }
    // Key 0 leaves every byte as it is, so the saved file can be compared with readable text.
    typePassword(window, "0");
    run(window);
    {
        // Answering No leads back to the file dialog, which has to be cancelled as well before the
        // click returns.
        DialogSteps user({DialogSteps::choose(toQString(target)),
                          DialogSteps::press(QMessageBox::No), DialogSteps::cancel()});
        click(window, "Command3");
        EXPECT_EQ(user.done(), 3u);
    }
    EXPECT_EQ(readBytes(target), "precious");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"existing.txt", "letter.txt"}));
    {
        DialogSteps user(
            {DialogSteps::choose(toQString(target)), DialogSteps::press(QMessageBox::Yes)});
        click(window, "Command3");
        EXPECT_EQ(user.done(), 2u);
    }
    // One CR LF comes from loading, as "new words" has no line end, and the other from saving.
    EXPECT_EQ(readBytes(target), "new words\r\n\r\n");
}

// The working folder is wherever the program was started from (after
// installing, the program's own folder), which the dialogs don't show first.
TEST_F(RealDialogWindow, WithNoFileHeldTheDialogsOpenInTheDocumentsFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Where the documents folder doesn't exist, the home folder is expected instead.
    const QString expected =
        QDir(documents).exists() ? QDir(documents).absolutePath() : QDir::homePath();
    const QString working = QDir::currentPath();
    // With the working folder moved to the test's own, a dialog that opened there would give a
    // path other than the expected one.
    QDir::setCurrent(toQString(dir.path()));
    QWidget* window = open("Form2");
    DialogSteps user({DialogSteps::cancel(), DialogSteps::cancel()});
    click(window, "Command2");
    click(window, "Command3");
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(working);
    EXPECT_EQ(user.done(), 2u);
    EXPECT_EQ(user.openedIn, (QStringList{expected, expected}));
}

TEST_F(RealDialogWindow, CancellingTheOpenDialogLeavesTheWindowAsItWas)
{
    QWidget* window = open("Form2");
    DialogSteps user({DialogSteps::cancel()});
    click(window, "Command2");
    EXPECT_EQ(user.done(), 1u);
    EXPECT_TRUE(child<QLineEdit>(window, "txtFileName")->text().isEmpty());
    EXPECT_FALSE(runEnabled(window));
}

} // namespace
} // namespace quorvel
