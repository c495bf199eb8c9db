// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_steps.h"
#include "working_window.h"

#include <QFile>
#include <algorithm>

namespace quorvel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

using Steps = std::vector<DialogSteps::Step>;

struct DeclinedReplace
{
    const char* name;
    // What the user does at the save dialog after saying No to replacing
    // existing.txt in the folder.
    std::function<Steps(const fs::path& folder)> afterNo;
    // The file the output is saved to in the end, or nothing.
    const char* savedAs;
};

void PrintTo(const DeclinedReplace& c, std::ostream* out)
{
    *out << c.name;
}

class OverwriteDeclined : public RealDialogWindow,
                          public ::testing::WithParamInterface<DeclinedReplace>
{
};

TEST_P(OverwriteDeclined, KeepsTheExistingFileWhole)
{
    const DeclinedReplace& c = GetParam();
    const fs::path input = dir.write("letter.txt", "new words");
    const fs::path existing = dir.write("existing.txt", "precious\r\n");
    QWidget* window = open("Form2");
    {
        DialogSteps user({DialogSteps::choose(toQString(input))});
        click(window, "Command2");
        ASSERT_EQ(user.done(), 1u);
    }
    typePassword(window, "9");
    run(window);
    const AnsiText output(after(window));
    ASSERT_EQ(output, xored("new words\r\n", 9));

    Steps steps{DialogSteps::choose(toQString(existing)), DialogSteps::press(QMessageBox::No)};
    for (const DialogSteps::Step& step : c.afterNo(dir.path()))
        steps.push_back(step);
    DialogSteps user(steps);
    click(window, "Command3");

    EXPECT_EQ(user.done(), steps.size());
    ASSERT_EQ(user.boxTexts.size(), 1) << "only the question whether to replace the file";
    EXPECT_TRUE(user.boxTexts[0].contains("existing.txt")) << user.boxTexts[0].toStdString();
    EXPECT_EQ(readBytes(existing), "precious\r\n");
    std::vector<std::string> names{"existing.txt", "letter.txt"};
    if (c.savedAs != nullptr) {
        names.push_back(c.savedAs);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(readBytes(dir.path() / c.savedAs), output + "\r\n");
    }
    EXPECT_EQ(dir.entries(), names) << "a file was made or left behind";
    EXPECT_EQ(after(window), output);
}

INSTANTIATE_TEST_SUITE_P(
    ThenTheUser, OverwriteDeclined,
    ::testing::Values(
        DeclinedReplace{"cancels", [](const fs::path&) { return Steps{DialogSteps::cancel()}; },
                        nullptr},
        // The dialog is still in the folder, so the user types a name alone.
        DeclinedReplace{"types_another_name",
                        [](const fs::path&) { return Steps{DialogSteps::choose("another.txt")}; },
                        "another.txt"}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quorvel
