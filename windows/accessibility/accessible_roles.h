// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel {

// Tells the accessibility layer what the program's own kinds of control are,
// where Qt's defaults would mislead a screen reader: the windows are frames
// (not fillers), a button's frame is an unnamed grouping (so the button is
// heard once), a separator line is a separator, the progress bar offers no
// Increase or Decrease action (Qt's would report success and do nothing) but
// says how far it is, a message box is an alert holding only what it shows,
// and a text box is an editable text read range by range
// (text_box_accessible.h). Call it before the windows are made; calling it
// again does nothing.
void installAccessibleRoles();

} // namespace quorvel
