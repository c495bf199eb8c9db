// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quorvel {

// Tells the accessibility layer what the program's own kinds of control are,
// where Qt's defaults would mislead a screen reader: the windows are frames
// (not fillers), a button's frame is a grouping that carries its button's
// name (which a screen reader then takes for layout, so the button is heard
// once), a separator line is a separator, the progress bar gives its value,
// minimum and maximum but can't be set (the Increase and Decrease actions
// the desktop's bridge offers for a value fail, where Qt's own would report
// success and do nothing), a message box is an alert holding only what it
// shows, and a text box is an editable text read range by range
// (text_box_accessible.h). Call it before the windows are made; calling it
// again does nothing.
void installAccessibleRoles();

} // namespace quorvel
