// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fault_window.h"

#include <utility>

namespace quorvel::testing {

// Puts a test's step between the dialog's answer and the window's use of it, and runs saves in the
// process a test asks for. SetUp must show the main window with interposingServices, or the steps
// would never run.
std::optional<QString> InterposingFileDialog::choose(Purpose purpose, QWidget* parent,
                                                     const QString& heldName)
{
    auto choice = answers_.choose(purpose, parent, heldName);
    // Emptied before the call, so a step runs once and may itself set the next one.
    if (auto step = std::exchange(step_, nullptr))
        step();
    return choice;
}

void FaultWindow::SetUp()
{
    showMainWindow(interposingServices);
}

QWidget* FaultWindow::openWithText(const QString& name, const AnsiText& text)
{
    QWidget* window = open(name);
    browse(window, dir.write("earlier.txt", text));
    typePassword(window, QString::number(kEarlierKey));
    run(window);
    return window;
}

std::optional<std::string> FaultWindow::saveAndReadMessages(QWidget* window,
                                                            const std::filesystem::path& file,
                                                            SaveRunner runner)
{
    return runSave(runner, [&] {
        // Made inside the lambda, so it exists in whichever process runs the save.
        MessageBoxAnswerer answerer;
        saveTo(window, file);
        return answerer.texts.join('\n').toStdString();
    });
}

} // namespace quorvel::testing
