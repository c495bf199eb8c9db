// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

namespace quorvel {

// What a password box tells assistive technology: Qt's line edit tells every
// change of its text with the text itself, the typed digits included, to any
// client listening on the accessibility bus. Every accessibility event of
// the program passes through here on its way to the desktop's bridge; for a
// box that shows mask characters, each told text is replaced by as many mask
// characters, so a screen reader still hears that a character was typed or
// removed, and how many the box holds, but never which. (What the box's text
// interface hands out is the mask already.) Before they are masked, the
// events are put in the order a screen reader needs (focus_first.h).
// Installs itself once; calling it again does nothing.
void keepPasswordsFromAccessibility();

// Where the events go once passed: Qt's bridge to the desktop's assistive
// technology, or, for tests, receiver (nullptr restores the bridge). Gives
// back the receiver set before.
QAccessible::UpdateHandler setPassedEventReceiver(QAccessible::UpdateHandler receiver);

} // namespace quorvel
