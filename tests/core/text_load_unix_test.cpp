// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "child_process.h"
#include "fake_controls.h"
#include "scratch_folder.h"
#include "text_load.h"
#include "text_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quorvel {
namespace {

using testing::FakeControls;
using testing::ScratchFolder;

// Checks two outcomes of loading that the process around it decides: a refusal by file mode, tried
// in a child process without root's rights, and the descriptors still open after a load, a save
// and a second load. The child hands its result back as one string, which the parent compares.
TEST(Load, AnUnreadableFileIsNamedWithTheReason)
{
    ScratchFolder dir;
    // Others may list and enter the folder, so the refusal comes from the file's own mode.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    const auto file = dir.write("notes.txt", "secret");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const std::string message = testing::runAsUnprivilegedUser([&] {
        FakeControls controls;
        controls.setText(CipherBox::Before, "old text");
        loadTextFile(file, controls);
        return controls.messages.size() == 1 && controls.text(CipherBox::Before).empty()
                   ? controls.messages[0]
                   : std::string("not refused");
    });
    EXPECT_EQ(message, "Cannot open notes.txt: Permission denied.");
}

TEST(Load, LoadingSavingAndLoadingAgainLeavesNoFileOpen)
{
    ScratchFolder dir;
    const auto file = dir.write("notes.txt", "abc");
    const auto saved = dir.path() / "saved.txt";
    // open gives the lowest free number, so a leak shows as a shift: if this probe gets 3 and a
    // load kept 3 open, the later probe gets 4.
    const int before = ::open("/dev/null", O_RDONLY);
    ::close(before);

    FakeControls window;
    loadTextFile(file, window);
    window.setText(CipherBox::After, window.text(CipherBox::Before).joined());
    saveTextFile(saved, window);
    loadTextFile(saved, window);
    EXPECT_TRUE(window.messages.empty());
    // The load makes "abc\r\n", the save adds a second CR LF, and the last load adds none because
    // the file already ends in one.
    EXPECT_EQ(window.text(CipherBox::Before), "abc\r\n\r\n");

    const int after = ::open("/dev/null", O_RDONLY);
    ::close(after);
    EXPECT_EQ(after, before) << "a descriptor was left open";
}

} // namespace
} // namespace quorvel
