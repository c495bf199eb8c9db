// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "child_process.h"
#include "fake_controls.h"
#include "scratch_folder.h"
#include "text_save.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::FakeControls;
using testing::readBytes;
using testing::ScratchFolder;

// Checks what a save does to the file or folder it meets: the mode of a replaced file is kept, a
// write cut short leaves the old contents, and a folder without write permission is reported. The
// last two run in a child process, so that the size limit and the loss of root's rights don't
// touch the other tests.
TEST(Save, KeepsThePermissionsOfTheFileItReplaces)
{
    ScratchFolder dir;
    const auto file = dir.write("out.txt", "old");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    ASSERT_FALSE(writeTextFile(file, "new").has_value());
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Save, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    ScratchFolder dir;
    const auto file = dir.write("out.txt", "the old contents");
    // 1 MiB is 16 times the 64 KiB limit, so the write can't finish.
    const AnsiText big(1 << 20, 'x');
    const std::string message = testing::runWithFileSizeLimit(
        64 * 1024, [&] { return writeTextFile(file, big).value_or("saved"); });
    EXPECT_EQ(message, "Cannot save out.txt: File too large.");
    EXPECT_EQ(readBytes(file), "the old contents");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
}

TEST(Save, AFolderThatCannotBeWrittenIsReported)
{
    ScratchFolder dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    const auto locked = dir.path() / "locked";
    std::filesystem::create_directory(locked);
    // Read and enter without write: the child can reach the folder but can't create a file in it.
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const std::string message = testing::runAsUnprivilegedUser([&] {
        FakeControls controls;
        controls.setText(CipherBox::After, "text");
        saveTextFile(locked / "out.txt", controls);
        return controls.messages.size() == 1 ? controls.messages[0] : std::string("saved");
    });
    // Only the start and the reason are compared, leaving the rest of the wording and the capital
    // P free.
    EXPECT_EQ(message.rfind("Cannot save out.txt: ", 0), 0u) << message;
    EXPECT_NE(message.find("ermission denied"), std::string::npos) << message;
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

} // namespace
} // namespace quorvel
