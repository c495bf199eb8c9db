// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_look.h"

#include <QFontDatabase>
#include <QStringList>

namespace quorvel {
namespace {

// MS Sans Serif is a bitmap font of a few sizes, which Qt lists by their
// line height but asks Windows for by their letter height, and so gets the
// next larger face (8 point comes out as 10 point, and the captions no
// longer fit). Microsoft Sans Serif is its scalable twin, with the same
// widths, at every size and resolution. Where Windows lacks it (as wine
// does), Arial a little smaller, whose widths the captions fit as well;
// Liberation Sans is Arial's twin under wine.
QFont windowsFont(int points, QFont::Weight weight)
{
    QFont font;
    const QString twin = QStringLiteral("Microsoft Sans Serif");
    if (QFontDatabase::hasFamily(twin)) {
        font.setFamily(twin);
        font.setPointSize(points);
    } else {
        font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        font.setPointSizeF(points == 8 ? 7.5 : points);
    }
    font.setStyleHint(QFont::SansSerif);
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
    return windowsFont(8, QFont::Normal);
}

QFont titleFont()
{
    return windowsFont(18, QFont::Bold);
}

} // namespace quorvel
