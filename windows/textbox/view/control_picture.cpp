// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_picture.h"

#include <QPainter>
#include <array>
#include <utility>

namespace quorvel {

namespace {

constexpr std::array<const char*, 32> c0Names = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
};

// DEL, the codes Windows-1252 leaves unassigned, and the soft hyphen.
constexpr std::pair<unsigned char, const char*> otherNames[] = {
    {0x7F, "DEL"}, {0x81, "HOP"}, {0x8D, "RI"},  {0x8F, "SS3"},
    {0x90, "DCS"}, {0x9D, "OSC"}, {0xAD, "SHY"},
};

} // namespace

QString controlPictureLabel(unsigned char byte)
{
    if (byte == '\t')
        return {};
    if (byte < 0x20)
        return QString::fromLatin1(c0Names[byte]);
    for (const auto& [code, name] : otherNames)
        if (code == byte)
            return QString::fromLatin1(name);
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
