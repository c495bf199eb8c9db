// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon.h"

#include "program_pictures.h"

namespace quorvel {

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(programPixmap(Picture::Icon16));
    icon.addPixmap(programPixmap(Picture::Icon32));
    return icon;
}

} // namespace quorvel
