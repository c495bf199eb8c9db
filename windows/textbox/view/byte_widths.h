// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>

namespace quorvel {

// How wide each byte shows in a font, looked up once per font so that lines
// can be wrapped and hit-tested without shaping any text. Ordinary characters
// take their advance from QFontMetricsF; the font is set up without kerning
// or shaping so that a run of them draws exactly as wide as its table widths
// add up to. TAB takes a fixed width of four blanks; control bytes take the
// width of their drawn picture.
class ByteWidths
{
  public:
    explicit ByteWidths(const QFont& font);

    // Widths are kept in 1/64 pixel, as fonts measure them, so that sums of
    // them are exact and fast to add up.
    static constexpr int unitsPerPixel = 64;
    std::int32_t unitsOf(unsigned char byte) const { return units_[byte]; }
    qreal of(unsigned char byte) const { return qreal(units_[byte]) / unitsPerPixel; }
    qreal narrowest() const { return narrowest_; }
    qreal ascent() const { return ascent_; }
    qreal lineHeight() const { return lineHeight_; }

    // The font to draw ordinary characters with.
    const QFont& textFont() const { return textFont_; }
    const QFont& pictureFont() const { return pictureFont_; }
    // The picture's abbreviation, or empty when byte draws as a character.
    const QString& pictureLabel(unsigned char byte) const { return labels_[byte]; }
    bool drawsAsText(unsigned char byte) const { return labels_[byte].isEmpty() && byte != '\t'; }

  private:
    QFont textFont_;
    QFont pictureFont_;
    std::array<std::int32_t, 256> units_{};
    std::array<QString, 256> labels_;
    qreal narrowest_ = 1;
    qreal ascent_ = 0;
    qreal lineHeight_ = 1;
};

} // namespace quorvel
