// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace quorvel {

// Keeps a window out of the desktop's task bar where that can't lose it.
// A window without a task bar entry can still be minimised by the window
// manager, and most window managers also leave such windows out of their
// window switcher (Alt+Tab), so a minimised one could never be brought back.
// The entry is left out only under window managers known to keep these
// windows, minimised or not, in their switcher; everywhere else the window
// keeps its entry. Call it after the window's flags are set and before it is
// first shown.
void keepOutOfTaskBarWhereReachable(QWidget& window);

} // namespace quorvel
