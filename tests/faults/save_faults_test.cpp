// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fault_window.h"
#include "folder_state.h"
#include "save_faults.h"

namespace quorvel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Gives the owner back every folder a case closed, so that the scratch
// folder can be removed also when the tests don't run as root.
void reopen(const fs::path& folder)
{
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.symlink_status().type() == fs::file_type::directory)
            reopen(entry.path());
}

class SaveFaults : public FaultWindow, public ::testing::WithParamInterface<SaveFault>
{
  protected:
    void TearDown() override
    {
        FaultWindow::TearDown();
        reopen(dir.path());
    }
};

// Longer than the child's file size limit, so that a save there fails after
// part of the file is written.
const AnsiText& longText()
{
    static const AnsiText text = [] {
        AnsiText lines;
        while (lines.size() < 3 * kChildFileSizeLimit)
            lines += "a line of the text to encrypt\r\n";
        return lines;
    }();
    return text;
}

TEST_P(SaveFaults, SaysWhyAndLeavesEveryFileAsItWas)
{
    const SaveFault& c = GetParam();
    QWidget* window = openWithText("Form2", longText());
    const AnsiText output(after(window));
    ASSERT_EQ(output, xored(longText(), kEarlierKey));

    const fs::path target = c.make(dir);
    const auto state = folderState(dir.path());
    const std::optional<std::string> messages = saveAndReadMessages(window, target, c.runner);
    if (!messages)
        GTEST_SKIP() << "this machine can't run the save where the case needs it";

    EXPECT_EQ(*messages, c.message);
    EXPECT_EQ(folderState(dir.path()), state) << "a file was made, changed or left behind";
    EXPECT_EQ(before(window), longText());
    EXPECT_EQ(after(window), output);
}

std::vector<SaveFault> saveFaults()
{
    std::vector<SaveFault> cases{
        SaveFault{"missing_folder", SaveRunner::ThisProcess,
                  [](const ScratchFolder& d) { return d.path() / "gone" / "out.txt"; },
                  "Cannot save out.txt: its folder does not exist."},
        SaveFault{"over_a_folder", SaveRunner::ThisProcess,
                  [](const ScratchFolder& d) { return folderWithAFile(d, "out.txt"); },
                  "Cannot save out.txt: it is a folder, not a file."}};
    for (SaveFault& c : systemSaveFaults())
        cases.push_back(std::move(c));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFaults, ::testing::ValuesIn(saveFaults()),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quorvel
