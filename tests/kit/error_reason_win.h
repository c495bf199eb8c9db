// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quorvel::testing {

// The system's own wording for a Windows error code, as the program's
// messages end with it: one sentence, with its full stop ("Access is
// denied."). Wine words some codes differently from Windows.
std::string errorReason(unsigned long error);

} // namespace quorvel::testing
