// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working_window.h"

namespace quorvel {
namespace {

using namespace testing;

// Run with QT_SCALE_FACTOR=2: the windows keep their logical layout, and every
// caption still fits inside its button.
TEST_F(WorkingWindow, EveryCaptionFitsItsButtonAtTwiceTheScale)
{
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        closeAllWindows();
        showMainWindow(services);
        QWidget* window = QString(name) == "Form1" ? visibleWindow("Form1") : open(name);
        ASSERT_NE(window, nullptr);
        EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0) << name;
        EXPECT_EQ(captionsThatDoNotFit(window), QStringList()) << name;
    }
}

} // namespace
} // namespace quorvel
