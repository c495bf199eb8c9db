// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_dialog.h"
#include "move_timing.h"
#include "navigation.h"
#include "paint_counter.h"
#include "prompt_file_dialog_user.h"
#include "scripted_file_dialog.h"

#include <QPointer>
#include <filesystem>
#include <memory>

class QPushButton;

namespace quorvel {
class AnsiTextBox;
}

namespace quorvel::bench {

// Who answers a window's file dialogs: a script in place of the dialog, or a
// user at Qt's own dialog who answers as soon as it shows.
enum class DialogUser
{
    Scripted,
    AtQtDialog,
};

// One working window, opened as the program opens it and shown offscreen,
// driven by clicks and key presses as a user drives it. Each step returns
// once its result is on screen (Browse, Run) or on disk (Save).
class WindowSession
{
  public:
    explicit WindowSession(CipherWindowKind kind, DialogUser user = DialogUser::Scripted);
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;
    ~WindowSession();

    // Clicks Browse, the dialog answers file; returns once txtBEfore painted.
    void browse(const std::filesystem::path& file);
    // The same, and returns the seconds from the click to when txtBEfore
    // began to paint the new text: what the user waits to see it.
    double browseUntilShown(const std::filesystem::path& file);
    // Types one character into the middle of txtBEfore, as a user's edit;
    // returns once txtBEfore painted.
    void editBefore();
    // Types keys over what txtPassword holds.
    void typePassword(const QString& keys);
    // Clicks the run button; returns once txtAfter painted.
    void run();
    // Clicks the save button, the dialog answers file; returns once the
    // button's handler is done, which is when the file is complete.
    void save(const std::filesystem::path& file);

    bool runEnabled() const;
    AnsiTextBox& before() const { return *before_; }
    AnsiTextBox& after() const { return *after_; }
    // The box for timing moves, with freshText the user's way to a new text in it.
    MovedBox moved(AnsiTextBox& box, std::function<void()> freshText) const;

  private:
    QPushButton& button(const char* name) const;
    void answer(const std::filesystem::path& file);
    // How often Qt's dialog has not taken a path; throws when that grew
    // from refusedBefore.
    int refusals() const;
    void expectAnswered(int refusedBefore) const;

    testing::ScriptedFileDialog scripted_;
    std::unique_ptr<QtFileDialog> qtDialog_;
    std::unique_ptr<testing::PromptFileDialogUser> qtDialogUser_;
    WindowServices services_;
    QPointer<QWidget> window_;
    AnsiTextBox* before_ = nullptr;
    AnsiTextBox* after_ = nullptr;
    std::unique_ptr<PaintCounter> beforePaints_;
    std::unique_ptr<PaintCounter> afterPaints_;
};

} // namespace quorvel::bench
