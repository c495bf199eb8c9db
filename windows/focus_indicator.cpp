// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_indicator.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr double kFocusContrast = 3.0;

// Turns an sRGB channel, 0 to 255, into linear light from 0 to 1. Channel 10 gives 0.039 and takes
// the straight part; 11 gives 0.043 and takes the power curve.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QColor colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

} // namespace

double contrastRatio(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger over the smaller makes the order of the colours irrelevant, and 0.05 keeps
    // the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focusIndicatorColour(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Active, QPalette::Window);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::WindowText}) {
        const QColor colour = palette.color(QPalette::Active, role);
        if (contrastRatio(colour, background) >= kFocusContrast)
            return colour;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a background of luminance 0.5, black gives 0.55 / 0.05 = 11 and white 1.05 / 0.55 = 1.9,
    // so black is taken.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void drawFocusRing(QPainter& painter, const QRect& rect, int width, QColor colour)
{
    const QRect r = rect.normalized();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    // QRect's bottom() is the last row inside: with top 0, height 20 and width 2 it is 19, and the
    // strip covers rows 18 and 19.
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

} // namespace quorvel
