// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Browse and Save through Windows' own Open and Save As dialogs, as the
// program shows them, with a user at the dialogs.
#include "file_dialog.h"
#include "system_dialog_user_win.h"
#include "working_window.h"

#include <QLineEdit>
#include <algorithm>
#include <fstream>
#include <shlobj.h>
#include <windows.h>

namespace quorvel {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using User = SystemDialogUser;

class SystemDialogWindow : public WorkingWindow
{
  protected:
    void SetUp() override { showMainWindow(systemServices); }

    std::unique_ptr<FileDialog> systemDialog = programFileDialog();
    WindowServices systemServices{*systemDialog};
};

bool contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(SystemDialogWindow, BrowseAndSaveTypingFullPathsIntoTheNameBox)
{
    const auto plain = dir.write("letter.txt", "Dear friend\r\n");
    const auto secret = dir.path() / "secret.txt";
    QWidget* window = open("Form2");

    User user({User::type(plain.native()), User::type(secret.native())});
    click(window, "Command2");
    EXPECT_EQ(before(window), "Dear friend\r\n");
    EXPECT_EQ(child<QLineEdit>(window, "txtFileName")->text(), toQString(plain));
    typePassword(window, "31");
    run(window);
    click(window, "Command3");
    ASSERT_EQ(user.done(), 2u);
    EXPECT_EQ(readBytes(secret), xored("Dear friend\r\n", 31) + "\r\n");

    // The system's own dialogs, with the system's titles.
    const auto& seen = user.seen();
    EXPECT_FALSE(seen[0].question);
    EXPECT_FALSE(seen[1].question);
    // The one filter, the label with its blank as the window gives it.
    EXPECT_EQ(seen[0].fileTypes.rfind(L"Text files (*.txt)", 0), 0u);
    EXPECT_EQ(seen[1].fileTypes.rfind(L"Text files (*.txt)", 0), 0u);
    // The save dialog offers the name chosen in the open dialog, in its folder.
    EXPECT_EQ(seen[1].name, L"letter.txt");
    EXPECT_TRUE(contains(seen[1].items, L"letter.txt"));
}

TEST_F(SystemDialogWindow, ReplacingAFileIsAskedOnceAndADeclinedSaveWritesNothing)
{
    const auto plain = dir.write("letter.txt", "new words");
    const auto target = dir.write("existing.txt", "precious");
    QWidget* window = open("Form3");
    {
        User user({User::type(plain.native())});
        click(window, "Command2");
    }
    typePassword(window, "0");
    run(window);
    {
        User user({User::type(target.native()), User::no(), User::cancel()});
        click(window, "Command3");
        EXPECT_EQ(user.done(), 3u);
        EXPECT_TRUE(user.seen()[1].question);
    }
    EXPECT_EQ(readBytes(target), "precious");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"existing.txt", "letter.txt"}));
    {
        // One question, the dialog's; the program asks none of its own.
        User user({User::type(target.native()), User::yes()});
        click(window, "Command3");
        EXPECT_EQ(user.done(), 2u);
    }
    EXPECT_EQ(readBytes(target), "new words\r\n\r\n");
}

fs::path documentsFolder()
{
    wchar_t* path = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
        return {};
    fs::path folder(path);
    CoTaskMemFree(path);
    return folder;
}

// After installing, the working folder is Program Files\Quorvel, which the
// dialog must not show first.
TEST_F(SystemDialogWindow, WithNoFileHeldTheDialogsOpenInTheDocumentsFolder)
{
    const fs::path documents = documentsFolder();
    ASSERT_FALSE(documents.empty());
    fs::create_directories(documents);
    const fs::path marker = documents / "quorvel-dialog-marker.txt";
    std::ofstream(marker) << "marker";
    const fs::path working = fs::current_path();
    fs::current_path(dir.path());
    dir.write("working-folder.txt", "not here");

    QWidget* window = open("Form2");
    User user({User::cancel(), User::cancel()});
    click(window, "Command2");
    click(window, "Command3");
    EXPECT_EQ(user.done(), 2u);
    fs::current_path(working);
    fs::remove(marker);
    for (const User::Seen& seen : user.seen()) {
        EXPECT_TRUE(contains(seen.items, L"quorvel-dialog-marker.txt")) << seen.title;
        EXPECT_FALSE(contains(seen.items, L"working-folder.txt")) << seen.title;
        EXPECT_EQ(seen.name, L"");
    }
}

TEST_F(SystemDialogWindow, CancellingTheOpenDialogLeavesTheWindowAsItWas)
{
    QWidget* window = open("Form2");
    User user({User::cancel()});
    click(window, "Command2");
    EXPECT_EQ(user.done(), 1u);
    EXPECT_TRUE(child<QLineEdit>(window, "txtFileName")->text().isEmpty());
    EXPECT_FALSE(runEnabled(window));
}

} // namespace
} // namespace quorvel
