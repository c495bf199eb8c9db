/*
 * Gives control bytes a short name, a reduced font and a faint frame to be painted in. An empty
 * label means the byte has no name here, and TAB is one of those. Drawing uses whatever font the
 * painter already holds, so a caller that wants the small one sets it first.
 */
#include "control_picture.h"

#include <QPainter>
#include <array>

namespace quorvel {

namespace {

// Indexed by the byte itself, so the order must stay: entry 0x1B is "ESC".
constexpr std::array<const char*, 32> c0Names = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
};

} // namespace

QString controlPictureLabel(unsigned char byte)
{
    if (byte == '\t')
        return {};
    if (byte < 0x20)
        return QString::fromLatin1(c0Names[byte]);
    switch (byte) {
    case 0x7F:
        return QStringLiteral("DEL");
    case 0x81:
        return QStringLiteral("HOP");
    case 0x8D:
        return QStringLiteral("RI");
    case 0x8F:
        return QStringLiteral("SS3");
    case 0x90:
        return QStringLiteral("DCS");
    case 0x9D:
        return QStringLiteral("OSC");
    case 0xAD:
        return QStringLiteral("SHY");
    default:
        return {};
    }
}

QFont controlPictureFont(const QFont& font)
{
    QFont small = font;
    // A font sized in pixels reports a point size of -1, so its pixels are scaled instead: 15
    // gives 9, and 1 stays 1 rather than 0.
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
    // The label is drawn after the restore, in the full pen colour rather than the faint one.
    painter.restore();
    painter.drawText(frame, Qt::AlignCenter, label);
}

} // namespace quorvel
