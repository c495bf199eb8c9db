// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "user_registry_shield.h"

namespace quorvel {

// No registry here: Qt's settings are files, which QtFileDialog sends nowhere.
UserRegistryShield::UserRegistryShield() = default;

UserRegistryShield::~UserRegistryShield() = default;

} // namespace quorvel
