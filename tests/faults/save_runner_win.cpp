// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fault_window.h"

namespace quorvel::testing {

// The children that give up root or run under a file size limit are POSIX
// processes; on Windows a save runs here or not at all.
std::optional<std::string> runSave(SaveRunner runner, const std::function<std::string()>& save)
{
    if (runner != SaveRunner::ThisProcess)
        return std::nullopt;
    return save();
}

} // namespace quorvel::testing
