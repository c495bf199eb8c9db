// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

class QApplication;
class QWidget;

namespace quorvel {

// The style and icon of the whole program: a fixed style, so that the pixel
// layout looks alike on every desktop (on Windows, Windows' own). The file
// dialog and the message box keep the desktop's font and colours.
void applyProgramLook(QApplication& application);

// The font and colours of one of the program's three windows, set on the
// window itself so that a font or palette the desktop sets for the whole
// program (as qt6ct does, before or after the windows are made) can't reach
// it: the layout is measured in pixels for this font, and the fixed colours
// (the dark grey title, the etched separators, the pictures on white) were
// chosen for this light face. Call it first thing, before the window makes
// its controls.
void applyWindowLook(QWidget& window);

// What each system's windows look like (program_look_unix.cpp,
// program_look_win.cpp): the style, the windows' font and the titles' font.
QString programStyleName();
QFont windowFont();
// The title of a working window: 18 point, bold.
QFont titleFont();

} // namespace quorvel
