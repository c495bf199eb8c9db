// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvel {

// Layouts are given in twips; 15 twips make one logical pixel.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

constexpr QSize pxSize(int widthTwips, int heightTwips)
{
    return QSize(px(widthTwips), px(heightTwips));
}

constexpr QRect pxRect(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    return QRect(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
}

} // namespace quorvel
