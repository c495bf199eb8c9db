// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace quorvel {

// Control bytes, bytes the code page leaves without a character, and the
// soft hyphen (which text rendering hides) are drawn
// by the box itself as a framed abbreviation, the way Unicode's control
// pictures look, so that each is visible and tells itself apart whatever
// fonts the system has.
//
// The abbreviation drawn for byte, or an empty string when the byte is drawn
// as an ordinary character.
QString controlPictureLabel(unsigned char byte);

// The font the abbreviations are written in, for a box showing text in font.
QFont controlPictureFont(const QFont& font);

void drawControlPicture(QPainter& painter, const QRectF& cell, const QString& label);

} // namespace quorvel
