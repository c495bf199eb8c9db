// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <memory>
#include <vector>

namespace quorvel::testing {

// Answers every message box that appears while it lives by pressing OK, and
// keeps the texts it read.
class MessageBoxAnswerer
{
  public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    QStringList texts;
    // Title, icon and buttons of every box seen, for checks of its look.
    QStringList titles;
    std::vector<int> icons;
    std::vector<int> buttonCounts;

  private:
    int timer_ = 0;
    class Watcher;
    std::unique_ptr<Watcher> watcher_;
};

} // namespace quorvel::testing
