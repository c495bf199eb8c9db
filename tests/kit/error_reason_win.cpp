// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_reason_win.h"

#include <system_error>

namespace quorvel::testing {

std::string errorReason(unsigned long error)
{
    std::string reason = std::system_category().message(static_cast<int>(error));
    if (reason.empty() || reason.back() != '.')
        reason.push_back('.');
    return reason;
}

} // namespace quorvel::testing
