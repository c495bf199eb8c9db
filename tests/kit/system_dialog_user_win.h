// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace quorvel::testing {

// Plays a user at Windows' own dialogs that this program opens while it
// lives, one step per dialog, from a thread of its own (the program's thread
// waits in the dialog): at the Open or Save As dialog it types a full path
// into the name box and presses Enter, or presses Cancel; at a question (the
// dialog's "replace it?") it presses Yes or No. It records what it saw.
class SystemDialogUser
{
  public:
    struct Step
    {
        enum Kind
        {
            TypeAndEnter,
            Cancel,
            Yes,
            No,
        } kind;
        std::wstring path;
    };

    static Step type(const std::wstring& path) { return {Step::TypeAndEnter, path}; }
    static Step cancel() { return {Step::Cancel, {}}; }
    static Step yes() { return {Step::Yes, {}}; }
    static Step no() { return {Step::No, {}}; }

    // What one dialog showed when it appeared.
    struct Seen
    {
        std::wstring title;
        std::wstring name;               // the name box's text (the file dialogs)
        std::wstring fileTypes;          // the first entry of "Files of type"
        std::vector<std::wstring> items; // the names in the folder shown
        bool question = false;           // a message box rather than a file dialog
    };

    explicit SystemDialogUser(std::vector<Step> steps);
    SystemDialogUser(const SystemDialogUser&) = delete;
    SystemDialogUser& operator=(const SystemDialogUser&) = delete;
    ~SystemDialogUser();

    // Stops playing and returns how many steps were taken. The dialogs are
    // modal, so by the time the program goes on every step it needed is taken.
    std::size_t done();
    // What each dialog met showed; complete once done() returned.
    const std::vector<Seen>& seen() const { return seen_; }

  private:
    void play();

    std::vector<Step> steps_;
    std::vector<Seen> seen_;
    std::atomic<std::size_t> taken_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace quorvel::testing
