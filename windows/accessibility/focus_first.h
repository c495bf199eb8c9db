// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace quorvel {

// Puts the events of a control taking the focus in the order a toolkit's
// text widget tells them: its focus first, then its caret and selection.
// Qt's line edit selects its text when the Tab key brings the focus, and so
// tells that selection, and the caret it moved, before the focus itself; a
// screen reader then takes the caret event for the focus moving, silently,
// and passes over the focus event that follows, so the box's label and
// description are never heard. Each caret or selection event of a control
// between its FocusIn event and the telling of its focus is held until its
// focus event has been passed on; anything still held when the program
// returns to its event loop is passed on then. Every event reaches next in
// the order it is to be told.
void passFocusFirst(QAccessibleEvent* event, QAccessible::UpdateHandler next);

// Starts noting the FocusIn events passFocusFirst() needs; call it once the
// application object exists. Calling it again does nothing.
void watchFocusArrivals();

} // namespace quorvel
