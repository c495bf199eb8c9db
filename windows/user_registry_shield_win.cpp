// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "user_registry_shield.h"

#include <windows.h>

namespace quorvel {

// HKEY_CURRENT_USER is made to stand for a key that every Windows has, that
// holds nothing under "Software" and that is opened for reading only: Qt's
// dialog then finds no state of earlier runs, and its attempt to store the
// folders it visited fails quietly.
UserRegistryShield::UserRegistryShield()
{
    HKEY readOnly = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE", 0, KEY_READ, &readOnly) != ERROR_SUCCESS)
        return;
    if (RegOverridePredefKey(HKEY_CURRENT_USER, readOnly) != ERROR_SUCCESS) {
        RegCloseKey(readOnly);
        return;
    }
    standIn_ = readOnly;
}

UserRegistryShield::~UserRegistryShield()
{
    if (standIn_ == nullptr)
        return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(static_cast<HKEY>(standIn_));
}

} // namespace quorvel
