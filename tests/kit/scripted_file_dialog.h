// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_dialog.h"

#include <QString>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

namespace quorvel::testing {

// A file dialog that answers from a script, as a user who knows where the
// file is would: a path, or nothing for Cancel; with no answer left it
// cancels. It records what each dialog was shown with.
class ScriptedFileDialog : public FileDialog
{
  public:
    struct Shown
    {
        Purpose purpose;
        QString heldName;
    };

    void answer(std::optional<QString> choice) { answers_.push_back(std::move(choice)); }
    void answer(const std::filesystem::path& file);
    std::optional<QString> choose(Purpose purpose, QWidget* parent,
                                  const QString& heldName) override;

    std::vector<Shown> shown;

  private:
    std::deque<std::optional<QString>> answers_;
};

} // namespace quorvel::testing
