// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel {

// Shift+F10 opens the context menu of the control that has the focus, as
// the Menu key does, at its caret: the desktop's key for it where a
// keyboard has no Menu key, and the one screen reader users learn. Qt
// itself only knows the Menu key. Installs itself once, on the
// application; calling it again does nothing.
void openContextMenusWithShiftF10();

} // namespace quorvel
