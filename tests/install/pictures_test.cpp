// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_pictures.h"

#include <QSet>
#include <gtest/gtest.h>

// The pictures as the windows get them.
namespace {

using quorvel::Picture;
using quorvel::programImage;

// The distinct colours of an image, for tests that count them or compare the whole set. A null
// image has no rows and gives an empty set.
QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // All fully transparent pixels count as the one colour 0, whatever is stored beneath
            // them. Opaque black can't be mixed up with it, since its alpha of 255 makes it
            // 0xff000000.
            colours.insert(qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    return colours;
}

struct SizeCase
{
    const char* name;
    Picture picture;
    QSize size;
};

// Lets GoogleTest name the picture in its output instead of dumping the bytes of the struct.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class EmbeddedPicture : public testing::TestWithParam<SizeCase>
{
};

TEST_P(EmbeddedPicture, LoadsWithItsSize)
{
    const QImage image = programImage(GetParam().picture);
    // Stops here on a failed load, so that it isn't reported a second time as a wrong size.
    ASSERT_FALSE(image.isNull()) << GetParam().name << " does not load";
    EXPECT_EQ(image.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EmbeddedPicture,
                         testing::Values(SizeCase{"banner", Picture::Banner, {151, 72}},
                                         SizeCase{"before", Picture::Before, {13, 95}},
                                         SizeCase{"after", Picture::After, {13, 95}},
                                         SizeCase{"icon 16", Picture::Icon16, {16, 16}},
                                         SizeCase{"icon 32", Picture::Icon32, {32, 32}}));

TEST(Banner, IsAnOpaqueFullColourPicture)
{
    const QImage banner = programImage(Picture::Banner);
    ASSERT_FALSE(banner.isNull());
    EXPECT_FALSE(banner.hasAlphaChannel());
    // Smooth letter edges and shading need far more than a 256-colour palette.
    EXPECT_GT(coloursOf(banner).size(), 256);
}

class WordPicture : public testing::TestWithParam<Picture>
{
};

TEST_P(WordPicture, IsDarkBlueOnWhite)
{
    const QImage image = programImage(GetParam());
    ASSERT_FALSE(image.isNull());
    // qRgb sets alpha to 255, so a transparent pixel would fail the comparison too. As whole sets
    // are compared, both colours must occur and no shade between them may, which rules out
    // smoothed letter edges.
    const QSet<QRgb> expected{qRgb(47, 47, 144), qRgb(255, 255, 255)};
    EXPECT_EQ(coloursOf(image), expected);
}

TEST_P(WordPicture, HasWhiteMarginsAroundTheLetters)
{
    // In this format every pixel reads back with alpha 255, so it can be compared directly with
    // white.
    const QImage image = programImage(GetParam()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const QRgb white = qRgb(255, 255, 255);
    // The two loops walk the outermost columns and rows; a letter touching any edge fails with the
    // place named.
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(image.pixel(0, y), white) << "left edge, row " << y;
        EXPECT_EQ(image.pixel(image.width() - 1, y), white) << "right edge, row " << y;
    }
    for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(image.pixel(x, 0), white) << "top edge, column " << x;
        EXPECT_EQ(image.pixel(x, image.height() - 1), white) << "bottom edge, column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Words, WordPicture, testing::Values(Picture::Before, Picture::After));

class IconPicture : public testing::TestWithParam<Picture>
{
};

TEST_P(IconPicture, HasAtMostSixteenColours)
{
    const QImage icon = programImage(GetParam());
    ASSERT_FALSE(icon.isNull());
    // The transparent ground counts as one colour, which leaves fifteen for the match itself.
    EXPECT_LE(coloursOf(icon).size(), 16);
}

TEST_P(IconPicture, ShowsTheMatchOnATransparentGround)
{
    const QImage icon = programImage(GetParam());
    ASSERT_FALSE(icon.isNull());
    ASSERT_TRUE(icon.hasAlphaChannel());
    // Two opposite corners stand for the ground; the pixels between them aren't checked for
    // transparency.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() - 1, icon.height() - 1)), 0);
    // The flame: some pixel must be strongly yellow, some strongly red.
    bool yellow = false, red = false;
    // The transparent entry 0 has no red and so meets neither condition. One colour can't meet
    // both, since yellow needs green above 190 and red needs it below 70: (255, 200, 0) is yellow,
    // (200, 30, 30) is red.
    for (QRgb colour : coloursOf(icon)) {
        yellow = yellow || (qRed(colour) > 230 && qGreen(colour) > 190 && qBlue(colour) < 100);
        red = red || (qRed(colour) > 190 && qGreen(colour) < 70 && qBlue(colour) < 70);
    }
    EXPECT_TRUE(yellow);
    EXPECT_TRUE(red);
}

// Both icons must show the flame, so even the 16 pixel one needs a clear yellow and a clear red.
INSTANTIATE_TEST_SUITE_P(Icons, IconPicture, testing::Values(Picture::Icon16, Picture::Icon32));

} // namespace
