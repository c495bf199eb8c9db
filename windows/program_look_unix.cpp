// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_look.h"

namespace quorvel {

QString programStyleName()
{
    return QStringLiteral("Fusion");
}

QFont windowFont()
{
    // Liberation Sans is metric-compatible with Arial, whose widths at this
    // size let every caption fit the button or label it is drawn in, at the
    // pixel sizes of the layout.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

QFont titleFont()
{
    QFont font = windowFont();
    font.setPointSize(18);
    font.setBold(true);
    return font;
}

} // namespace quorvel
