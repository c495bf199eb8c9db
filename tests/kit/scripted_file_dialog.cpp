// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_file_dialog.h"

#include "file_path.h"

namespace quorvel::testing {

void ScriptedFileDialog::answer(const std::filesystem::path& file)
{
    answer(qStringFromPath(file).value());
}

std::optional<QString> ScriptedFileDialog::choose(Purpose purpose, QWidget*,
                                                  const QString& heldName)
{
    shown.push_back(Shown{purpose, heldName});
    if (answers_.empty())
        return std::nullopt;
    // Taken apart rather than moved whole, which GCC 12 wrongly warns about.
    const bool cancelled = !answers_.front().has_value();
    const QString path = answers_.front().value_or(QString());
    answers_.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}

} // namespace quorvel::testing
