// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saves the window writes into the file itself, where a new file put in its
// place would lose something: what the user reads, and what the file holds.
#include "fault_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class SaveInPlace : public FaultWindow
{
  protected:
    // The Encrypt window's output for a text of at least size bytes.
    QWidget* windowWithOutput(std::size_t size)
    {
        AnsiText lines;
        while (lines.size() < size)
            lines += "a line of the text to encrypt\r\n";
        return openWithText("Form2", lines);
    }
};

// As an ordinary user: the folder is root's, the file anybody may write.
TEST_F(SaveInPlace, AWritableFileInAFolderNotWritableTakesTheText)
{
    QWidget* window = windowWithOutput(1);
    const std::string output(after(window));
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    const fs::path folder = dir.path() / "shared";
    fs::create_directory(folder);
    const fs::path file = dir.write("shared/notes.txt", "the old contents\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const auto messages = saveAndReadMessages(window, file, SaveRunner::UnprivilegedUser);
    if (!messages)
        GTEST_SKIP() << "this machine can't run the save as an ordinary user";
    EXPECT_EQ(*messages, "");
    EXPECT_EQ(readBytes(file), output + "\r\n");
    EXPECT_EQ(fs::directory_iterator(folder)->path(), file);
}

// Another name for the file holds the same bytes: written over up to where
// the disk refused more, said so, and the old bytes after that point kept.
TEST_F(SaveInPlace, AFailurePartWaySaysTheFileHoldsPartOfTheNewText)
{
    QWidget* window = windowWithOutput(2 * kChildFileSizeLimit);
    const std::string output(after(window));
    const std::string old(kChildFileSizeLimit + 1000, 'o');
    const fs::path file = dir.write("notes.txt", old);
    fs::create_hard_link(file, dir.path() / "other-name.txt");
    const auto messages = saveAndReadMessages(window, file, SaveRunner::FileSizeLimit);
    if (!messages)
        GTEST_SKIP() << "this machine can't limit a child's file size";
    EXPECT_EQ(
        *messages,
        "Cannot save notes.txt: File too large; the file now holds only part of the new text.");
    const std::string expected =
        output.substr(0, kChildFileSizeLimit) + old.substr(kChildFileSizeLimit);
    EXPECT_EQ(readBytes(file), expected);
    EXPECT_EQ(readBytes(dir.path() / "other-name.txt"), expected);
}

} // namespace
} // namespace quorvel
