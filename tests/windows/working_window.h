// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "file_dialog.h"
#include "navigation.h"
#include "sample_texts.h"
#include "scratch_folder.h"
#include "window_test_support.h"

#include <QString>
#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel::testing {

// A user at the program's windows, starting at the main window: opens a
// working window from it and presses its buttons, with the file dialog
// answered from a script.
class WorkingWindow : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens Form2 or Form3 from the main window and returns it; "Form1" gives
    // the main window itself.
    QWidget* open(const QString& name);
    void browse(QWidget* window, const std::filesystem::path& file);
    void typePassword(QWidget* window, const QString& keys);
    void run(QWidget* window);
    void saveTo(QWidget* window, const std::filesystem::path& file);
    void back(QWidget* window);

    std::string_view before(QWidget* window) const;
    std::string_view after(QWidget* window) const;
    bool runEnabled(QWidget* window) const;

    static QString toQString(const std::filesystem::path& file);

    ScratchFolder dir;
    ScriptedFileDialog dialog;
    WindowServices services{dialog};
};

// The same with Qt's own file dialog, as the program shows it; DialogSteps
// plays the user at it.
class RealDialogWindow : public WorkingWindow
{
  protected:
    void SetUp() override { showMainWindow(realServices); }

    QtFileDialog realDialog;
    WindowServices realServices{realDialog};
};

// The bytes a file loads as, and those of a run with key.
AnsiText loaded(const AnsiText& fileBytes);
AnsiText xored(const AnsiText& text, unsigned char key);

} // namespace quorvel::testing
