// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_look.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Window tests: a real QApplication on the platform chosen by
// QT_QPA_PLATFORM (offscreen in CI), with nothing of the user's read or
// written and Qt's own file dialog in place of the desktop's.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // The tests close and reopen windows; the program's end is tested on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    quorvel::applyProgramLook(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
