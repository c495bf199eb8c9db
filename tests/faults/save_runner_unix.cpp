// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "child_process.h"
#include "fault_window.h"

namespace quorvel::testing {

std::optional<std::string> runSave(SaveRunner runner, const std::function<std::string()>& save)
{
    std::string messages;
    switch (runner) {
    case SaveRunner::ThisProcess:
        // Returned directly, without the comparison below, because there is no child here that
        // could fail to be prepared.
        return save();
    case SaveRunner::UnprivilegedUser:
        messages = runAsUnprivilegedUser(save);
        break;
    case SaveRunner::FileSizeLimit:
        messages = runWithFileSizeLimit(kChildFileSizeLimit, save);
        break;
    }
    // No value means the save never ran, so a test can skip; an empty string is still a result.
    if (messages == kChildNotPrepared)
        return std::nullopt;
    return messages;
}

} // namespace quorvel::testing
