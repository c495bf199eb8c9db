// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <gtest/gtest.h>

// GoogleTest entry for tests that load pixmaps, which need a QGuiApplication.
// They never need a screen, so they default to the offscreen platform; test
// discovery at build time runs them too, outside CTest's environment.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
