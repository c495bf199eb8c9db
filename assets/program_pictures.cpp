// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_pictures.h"

namespace quorvel {
namespace {

#include "pictures/after.xpm"
#include "pictures/banner.xpm"
#include "pictures/before.xpm"
#include "pictures/icon-16.xpm"
#include "pictures/icon-32.xpm"

const char* const* xpmOf(Picture picture)
{
    switch (picture) {
    case Picture::Banner:
        return banner_xpm;
    case Picture::Before:
        return before_xpm;
    case Picture::After:
        return after_xpm;
    case Picture::Icon16:
        return icon_16_xpm;
    // Leaves the switch for the return below it, so that the function ends in a return whatever
    // the value. A new picture needs its own case, or it shows as this icon.
    case Picture::Icon32:
        break;
    }
    return icon_32_xpm;
}

} // namespace

QImage programImage(Picture picture)
{
    return QImage(xpmOf(picture));
}

// Unlike programImage, this needs the QGuiApplication to exist first.
QPixmap programPixmap(Picture picture)
{
    return QPixmap(xpmOf(picture));
}

} // namespace quorvel
