// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_start.h"
#include "file_dialog.h"
#include "navigation.h"
#include "program_look.h"
#include "quit_on_signal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> application = quorvel::startApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Lets the desktop match the windows with the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    quorvel::applyProgramLook(*application);

    const quorvel::QuitOnSignal quitOnSignal;
    const std::unique_ptr<quorvel::FileDialog> fileDialog = quorvel::programFileDialog();
    quorvel::showMainWindow(quorvel::WindowServices{*fileDialog});
    return quitOnSignal.exitStatus(QApplication::exec());
}
