// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "navigation.h"

#include <optional>
#include <string_view>

namespace quorvel::bench {

// "Form2" or "Form3", as the cases and the command line name the windows.
const char* windowName(CipherWindowKind kind);
std::optional<CipherWindowKind> windowKindNamed(std::string_view name);

} // namespace quorvel::bench
