// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working_window.h"

#include <cstdlib>

namespace quorvel {
namespace {

using namespace testing;

// Run with QT_SCALE_FACTOR set to the screen's scale (1.25 for 120 dpi, 1.5
// for 144 dpi, 2 for 192 dpi): the windows keep their logical layout, and
// every caption still fits inside its button.
TEST_F(WorkingWindow, EveryCaptionFitsItsButtonAtTheScreensScale)
{
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    ASSERT_NE(scale, nullptr) << "run with QT_SCALE_FACTOR set";
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        closeAllWindows();
        showMainWindow(services);
        QWidget* window = QString(name) == "Form1" ? visibleWindow("Form1") : open(name);
        ASSERT_NE(window, nullptr);
        EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), std::atof(scale)) << name;
        EXPECT_EQ(captionsThatDoNotFit(window), QStringList()) << name;
    }
}

} // namespace
} // namespace quorvel
