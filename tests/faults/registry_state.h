// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace quorvel::testing {

// Each value in the user's part of the Windows registry under Qt's own key
// (HKEY_CURRENT_USER\Software\QtProject) that holds marker, as "key\name:
// data". Empty where the system has no registry: Qt's settings are files
// there, which the test reads itself.
std::vector<std::string> registryValuesNaming(const std::string& marker);

} // namespace quorvel::testing
