// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_picture.h"

#include "display_code_page.h"

#include <QPainter>
#include <array>

namespace quorvel {

namespace {

constexpr std::array<const char*, 32> c0Names = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
};

// The C1 controls, which stand for the bytes 0x80-0x9F that the code page
// leaves unassigned.
constexpr std::array<const char*, 32> c1Names = {
    "PAD", "HOP", "BPH", "NBH", "IND", "NEL", "SSA", "ESA", "HTS", "HTJ", "VTS",
    "PLD", "PLU", "RI",  "SS2", "SS3", "DCS", "PU1", "PU2", "STS", "CCH", "MW",
    "SPA", "EPA", "SOS", "SGC", "SCI", "CSI", "ST",  "OSC", "PM",  "APC",
};

constexpr char16_t firstHighControl = 0x80;
constexpr char16_t softHyphen = 0xAD;
constexpr char16_t firstUnassigned = 0xF780; // for the bytes 0x80-0xFF without a character

} // namespace

QString controlPictureLabel(unsigned char byte)
{
    if (byte == '\t')
        return {};
    if (byte < 0x20)
        return QString::fromLatin1(c0Names[byte]);
    if (byte == 0x7F)
        return QStringLiteral("DEL");
    const char16_t shown = displayCharFor(byte).unicode();
    if (shown >= firstHighControl && shown < firstHighControl + c1Names.size())
        return QString::fromLatin1(c1Names[shown - firstHighControl]);
    if (shown == softHyphen)
        return QStringLiteral("SHY");
    // A byte the code page gives no character is shown as its number.
    if (shown >= firstUnassigned && shown <= firstUnassigned + 0x7F)
        return QLatin1Char('x') + QString::number(byte, 16).toUpper();
    return {};
}

QFont controlPictureFont(const QFont& font)
{
    QFont small = font;
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.6);
    else
        small.setPixelSize(std::max(1, font.pixelSize() * 6 / 10));
    return small;
}

void drawControlPicture(QPainter& painter, const QRectF& cell, const QString& label)
{
    const QRectF frame = cell.adjusted(0.5, 1.5, -0.5, -1.5);
    painter.save();
    QColor frameColor = painter.pen().color();
    frameColor.setAlphaF(0.45f);
    painter.setPen(QPen(frameColor, 0));
    painter.drawRect(frame);
    painter.restore();
    painter.drawText(frame, Qt::AlignCenter, label);
}

} // namespace quorvel
