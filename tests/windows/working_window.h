#pragma once

#include "ansi_text.h"
#include "sample_texts.h"
#include "scratch_dir.h"
#include "window_test_support.h"

#include <QString>
#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel::testing {

// A user at a working window: opens it from the main window and presses its
// buttons, with the file dialog answered from a script.
class WorkingWindow : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens Form2 or Form3 from the main window and returns it.
    QWidget* open(const QString& name);
    void browse(QWidget* window, const std::filesystem::path& file);
    void typePassword(QWidget* window, const QString& keys);
    void run(QWidget* window);
    void saveTo(QWidget* window, const std::filesystem::path& file);
    void back(QWidget* window);

    const AnsiText& before(QWidget* window) const;
    const AnsiText& after(QWidget* window) const;
    bool runEnabled(QWidget* window) const;

    static QString toQString(const std::filesystem::path& file);

    ScratchDir dir;
    ScriptedFileDialog dialog;
    WindowServices services{dialog};
};

// The bytes a file loads as, and those of a run with key.
AnsiText loaded(const AnsiText& fileBytes);
AnsiText xored(const AnsiText& text, unsigned char key);

} // namespace quorvel::testing
