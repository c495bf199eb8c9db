// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

class QPainter;
class QRect;

namespace quorvel {

// The contrast ratio of two colours as the accessibility guidelines measure
// it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from 1 (the
// same) to 21 (black and white).
double contrastRatio(QColor a, QColor b);

// The colour a focus indicator is drawn in: the palette's highlight where it
// stands out from the window's background by at least 3:1, as a focus
// indicator must, else the palette's text colour, else black or white,
// whichever stands out more. A palette of any desktop, light or dark, gets a
// visible focus.
QColor focusIndicatorColour(const QPalette& palette);

// Draws a focus ring of the given width just inside rect.
void drawFocusRing(QPainter& painter, const QRect& rect, int width, QColor colour);

} // namespace quorvel
