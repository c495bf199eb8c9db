// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_bus.h"

namespace quorvel {

// Qt for Windows is built without D-Bus.
void keepFromLaunchingASessionBus() {}

} // namespace quorvel
