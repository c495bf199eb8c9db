// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_steps.h"
#include "registry_state.h"
#include "working_window.h"

#include <QDir>
#include <QStandardPaths>
#include <fstream>
#include <iterator>

namespace quorvel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The folders where Qt keeps settings of the user's: the one Qt's settings
// use now (in the tests, Qt's test folder under the home folder) and the
// desktop's own.
std::vector<fs::path> configFolders()
{
    std::vector<fs::path> folders{
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()};
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    folders.push_back(xdg.isEmpty() ? fs::path(QDir::homePath().toStdString()) / ".config"
                                    : fs::path(xdg.toStdString()));
    return folders;
}

// Each line of a file in folders that holds marker, or each file whose
// name does, as "file: line".
std::vector<std::string> linesNaming(const std::vector<fs::path>& folders,
                                     const std::string& marker)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const fs::path& folder : folders) {
        for (auto it = fs::recursive_directory_iterator(folder, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::path& file = it->path();
            if (file.filename().string().find(marker) != std::string::npos)
                found.push_back(file.string() + ": (its name)");
            if (!it->is_regular_file(error) || it->file_size(error) > (1u << 20))
                continue;
            std::ifstream in(file, std::ios::binary);
            for (std::string line; std::getline(in, line);)
                if (line.find(marker) != std::string::npos)
                    found.push_back(file.string() + ": " + line);
        }
        error.clear();
    }
    return found;
}

TEST_F(RealDialogWindow, BrowseAndSaveLeaveNoNameOfTheUsersInTheConfigFolder)
{
    // The scratch folder's name is new on every run, so anything that holds
    // it was written by this test.
    const std::string marker = dir.path().filename().string();
    const fs::path folder = dir.path() / ("letters-" + marker);
    fs::create_directory(folder);
    const fs::path plain =
        dir.write("letters-" + marker + "/diary-" + marker + ".txt", "Dear diary");
    const fs::path sealed = folder / ("sealed-" + marker + ".txt");

    QWidget* window = open("Form2");
    {
        DialogSteps user({DialogSteps::choose(toQString(plain))});
        click(window, "Command2");
        ASSERT_EQ(user.done(), 1u);
    }
    typePassword(window, "5");
    run(window);
    {
        DialogSteps user({DialogSteps::choose(toQString(sealed))});
        click(window, "Command3");
        ASSERT_EQ(user.done(), 1u);
    }
    ASSERT_EQ(readBytes(sealed), xored("Dear diary\r\n", 5) + "\r\n");
    closeAllWindows();

    EXPECT_EQ(linesNaming(configFolders(), marker), std::vector<std::string>{})
        << "the names of the user's files or folders were kept";
    EXPECT_EQ(registryValuesNaming(marker), std::vector<std::string>{})
        << "the names of the user's folders were kept in the registry";
}

} // namespace
} // namespace quorvel
