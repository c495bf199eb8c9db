// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>

namespace quorvel {

// The program's pictures, drawn by the scripts in assets/tools/.
enum class Picture
{
    Banner, // 151 x 72, the name as a logo
    Before, // 13 x 95, BEFORE stacked vertically
    After,  // 13 x 95, AFTER stacked vertically
    Icon16, // the lit match, 16 x 16
    Icon32, // the lit match, 32 x 32
};

// The pictures are XPM, compiled into the program: Qt reads XPM itself, so
// showing them loads none of Qt's image format plugins, which a picture read
// from a file or a resource would make it load to find out what it is.
QImage programImage(Picture picture);
QPixmap programPixmap(Picture picture);

} // namespace quorvel
