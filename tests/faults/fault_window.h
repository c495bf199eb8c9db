// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_dialog.h"
#include "working_window.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvel::testing {

// A file dialog that answers as the scripted one does, then runs the step a
// test puts between the user's choice and what the window does with it, as
// when another program changes the file in that moment.
class InterposingFileDialog : public FileDialog
{
  public:
    explicit InterposingFileDialog(FileDialog& answers) : answers_(answers) {}

    void beforeNextAnswer(std::function<void()> step) { step_ = std::move(step); }
    std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                  const QString& heldName) override;

  private:
    FileDialog& answers_;
    std::function<void()> step_;
};

// Where a save runs: here, or in a child process (child_process.h) that
// either gave up root or can't write files past kChildFileSizeLimit bytes.
enum class SaveRunner
{
    ThisProcess,
    UnprivilegedUser,
    FileSizeLimit,
};

inline constexpr unsigned kChildFileSizeLimit = 16 * 1024;

// Runs save where runner says and returns what it returned; nothing when this
// machine can't run it there (no child can give up root here, or the
// system has no such child at all).
std::optional<std::string> runSave(SaveRunner runner, const std::function<std::string()>& save);

// A working window whose file dialog lets a test act after the user's
// choice; browse and saveTo work as in WorkingWindow.
class FaultWindow : public WorkingWindow
{
  protected:
    void SetUp() override;

    // Opens the window, loads earlier.txt and runs it with kEarlierKey, so
    // that a refused load shows whether the input box was emptied and a
    // refused save whether the output box was kept.
    QWidget* openWithText(const QString& name, const AnsiText& text = kEarlierText);

    // Presses the save button with file chosen in the dialog and returns the
    // texts of the messages shown, one a line; a child's own failure comes
    // back as a line starting with "child:". Nothing when the runner can't
    // be had here.
    std::optional<std::string>
    saveAndReadMessages(QWidget* window, const std::filesystem::path& file, SaveRunner runner);

    static constexpr const char* kEarlierText = "earlier text\r\n";
    static constexpr unsigned char kEarlierKey = 7;

    InterposingFileDialog interposing{dialog};
    WindowServices interposingServices{interposing};
};

} // namespace quorvel::testing
