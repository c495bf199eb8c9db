// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_look.h"

#include <QFontDatabase>
#include <QList>

namespace quorvel {
namespace {

// "MS Sans Serif" where it has the size at the screen's resolution: it is a
// bitmap font of a few sizes (Qt names each by its line height, which is
// up to a fifth more than the size asked for). Elsewhere its scalable twin,
// "Microsoft Sans Serif", which Windows has beside it.
bool bitmapServes(const QString& family, int points)
{
    if (QFontDatabase::isSmoothlyScalable(family))
        return true;
    for (const int lineHeight : QFontDatabase::pointSizes(family)) {
        if (lineHeight >= points && lineHeight * 4 <= points * 5)
            return true;
    }
    return false;
}

QFont msSansSerif(int points, QFont::Weight weight)
{
    const QString bitmap = QStringLiteral("MS Sans Serif");
    QFont font(bitmapServes(bitmap, points) ? bitmap : QStringLiteral("Microsoft Sans Serif"));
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
    return msSansSerif(8, QFont::Normal);
}

QFont titleFont()
{
    return msSansSerif(18, QFont::Bold);
}

} // namespace quorvel
