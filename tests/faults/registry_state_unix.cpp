// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "registry_state.h"

namespace quorvel::testing {

std::vector<std::string> registryValuesNaming(const std::string&)
{
    return {};
}

} // namespace quorvel::testing
