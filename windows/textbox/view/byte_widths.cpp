// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "byte_widths.h"

#include "control_picture.h"
#include "display_code_page.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The constructor measures all 256 byte values, and each byte's label decides whether the text
// font or the picture font measures it. The narrowest width and the line metrics follow from the
// results.
constexpr qreal tabBlanks = 4;
constexpr qreal picturePadding = 3;

QFont withoutShaping(QFont font)
{
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace

ByteWidths::ByteWidths(const QFont& font)
    : textFont_(withoutShaping(font)), pictureFont_(withoutShaping(controlPictureFont(font)))
{
    const QFontMetricsF text(textFont_);
    const QFontMetricsF picture(pictureFont_);
    // The counter is wider than a byte, as an unsigned char would wrap at 255 and never end the
    // loop.
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto code = static_cast<unsigned char>(byte);
        labels_[byte] = controlPictureLabel(code);
        qreal width = 0;
        // TAB is tested first because its label is empty, which would otherwise measure it as an
        // ordinary character.
        if (code == '\t')
            width = tabBlanks * text.horizontalAdvance(QLatin1Char(' '));
        else if (!labels_[byte].isEmpty())
            width = std::ceil(picture.horizontalAdvance(labels_[byte]) + picturePadding);
        else
            width = text.horizontalAdvance(displayCharFor(code));
        // Every byte takes room, so a line of width w holds at most w / narrowest bytes.
        units_[byte] = std::max<std::int32_t>(
            unitsPerPixel, static_cast<std::int32_t>(std::lround(width * unitsPerPixel)));
    }
    // Entries are at least 64 units, so this is never below 1.
    narrowest_ = qreal(*std::min_element(units_.begin(), units_.end())) / unitsPerPixel;
    ascent_ = text.ascent();
    lineHeight_ = std::max<qreal>(1, std::ceil(text.height()));
}

} // namespace quorvel
