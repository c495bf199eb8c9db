// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvel {

// Where no D-Bus session bus runs (ssh -X, a bare X session, Xvfb), keeps Qt
// and the libraries it loads from starting one: D-Bus would launch a bus of
// its own with dbus-launch, which writes to the home folder and outlives the
// program. A session bus that runs (and through it the accessibility bus)
// is used as before. To be called before the application is made; on
// Windows, where Qt uses no D-Bus, it does nothing.
void keepFromLaunchingASessionBus();

} // namespace quorvel
