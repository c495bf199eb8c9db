// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel {

// While it lives, nothing the program runs can read or write the user's
// part of the Windows registry, where Qt's file dialog keeps the folders it
// visited: there Qt's settings are not files, which QSettings::setPath could
// send nowhere. Made around each dialog. On the other systems Qt's settings
// are files, which QtFileDialog sends nowhere, and this does nothing.
class UserRegistryShield
{
  public:
    UserRegistryShield();
    UserRegistryShield(const UserRegistryShield&) = delete;
    UserRegistryShield& operator=(const UserRegistryShield&) = delete;
    ~UserRegistryShield();

  private:
    // Used only on Windows.
    [[maybe_unused]] void* standIn_ = nullptr; // the key that stands in for the user's own
};

} // namespace quorvel
