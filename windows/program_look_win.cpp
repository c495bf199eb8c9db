// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_look.h"

#include <QStringList>

namespace quorvel {
namespace {

// MS Sans Serif is a bitmap font of a few sizes, which Qt names by their
// line height but asks Windows for by their letter height, and so gets the
// next larger face (8 point comes out as 10 point, and the captions no
// longer fit). Its scalable twin, Microsoft Sans Serif, has the same
// letters at every size and resolution; Tahoma, the face of Windows'
// dialogs, stands in where it is missing (as under wine).
QFont microsoftSansSerif(int points, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setWeight(weight);
    font.setStyle(QFont::StyleNormal);
    return font;
}

} // namespace

// Windows' own look: its style, and the font of Windows programs of this kind.
QString programStyleName()
{
    return QStringLiteral("windowsvista");
}

QFont windowFont()
{
    return microsoftSansSerif(8, QFont::Normal);
}

QFont titleFont()
{
    return microsoftSansSerif(18, QFont::Bold);
}

} // namespace quorvel
