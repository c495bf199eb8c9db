// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_pictures.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

// Checks the icons installed in the hicolor theme below QUORVEL_INSTALLED_DATADIR
// against the program's own embedded pictures.
namespace {

// Both %1 marks take the size and %2 the program's id, so 16 leads to icons/hicolor/16x16/apps/.
QString installedIcon(int size)
{
    return QDir(QStringLiteral(QUORVEL_INSTALLED_DATADIR))
        .filePath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
                      .arg(size)
                      .arg(QLatin1String(QUORVEL_APP_ID)));
}

// Brings both sides of a comparison to one pixel format. A null image stays null, so callers can
// still check for a failed load afterwards.
QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

class InstalledIcon : public testing::TestWithParam<int>
{
};

TEST_P(InstalledIcon, IsAPngOfItsSize)
{
    const int size = GetParam();
    QImage icon;
    ASSERT_TRUE(icon.load(installedIcon(size), "PNG")) << qPrintable(installedIcon(size));
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(Sizes, InstalledIcon, testing::Values(16, 32, 48));

// Pairs an installed size with the embedded picture it must equal. The 48 pixel icon has no such
// partner and is held against the 32 pixel picture in EnlargedIcon instead.
struct OwnPictureCase
{
    int size;
    quorvel::Picture embedded;
};

// GoogleTest finds this by the type's namespace and uses it to show the parameter, as "16x16" for
// example, instead of raw bytes.
void PrintTo(const OwnPictureCase& c, std::ostream* os)
{
    *os << c.size << "x" << c.size;
}

class InstalledOwnPicture : public testing::TestWithParam<OwnPictureCase>
{
};

TEST_P(InstalledOwnPicture, EqualsTheEmbeddedPicture)
{
    const QImage installed = argb(QImage(installedIcon(GetParam().size)));
    const QImage embedded = argb(quorvel::programImage(GetParam().embedded));
    // Without these checks two failed loads would pass: both sizes would be equal and the loops
    // would have no pixel to compare.
    ASSERT_FALSE(installed.isNull());
    ASSERT_FALSE(embedded.isNull());
    ASSERT_EQ(installed.size(), embedded.size());
    for (int y = 0; y < installed.height(); ++y) {
        for (int x = 0; x < installed.width(); ++x) {
            const QRgb a = installed.pixel(x, y);
            const QRgb b = embedded.pixel(x, y);
            // The colour stored under a fully transparent pixel is never seen, so the two files
            // may differ there.
            if (qAlpha(a) == 0 && qAlpha(b) == 0) {
                continue;
            }
            // Stops at the first difference; a wrong picture would otherwise report up to 1024
            // pixels.
            ASSERT_EQ(a, b) << "pixel " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, InstalledOwnPicture,
                         testing::Values(OwnPictureCase{16, quorvel::Picture::Icon16},
                                         OwnPictureCase{32, quorvel::Picture::Icon32}));

// Each pixel of the 48 x 48 icon covers parts of at most 2 x 2 pixels of the
// 32 x 32 picture. An enlargement that keeps the picture has, in every pixel, a
// colour between those of the opaque pixels it covers, and is opaque or
// transparent only where some covered pixel is.
TEST(EnlargedIcon, KeepsThePictureOfThe32PixelIcon)
{
    const QImage large = argb(QImage(installedIcon(48)));
    const QImage source = argb(quorvel::programImage(quorvel::Picture::Icon32));
    // An icon that didn't load has size 0 x 0 and ends the test here, before any pixel is read.
    ASSERT_EQ(large.size(), QSize(48, 48));
    ASSERT_EQ(source.size(), QSize(32, 32));

    int opaque = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // Pixel t of the enlargement spans [2t / 3, (2t + 2) / 3) of the source.
            const int x0 = (2 * x) / 3, x1 = (2 * x + 1) / 3;
            // Pixel 1 spans 2/3 to 4/3 and so covers source pixels 0 and 1; pixel 2 spans 4/3 to 2
            // and covers only pixel 1. The last, 47, gives 31 for both ends, so the source is
            // never read past its edge.
            const int y0 = (2 * y) / 3, y1 = (2 * y + 1) / 3;
            // The range starts inside out, so the first opaque pixel sets both of its ends.
            int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
            bool anyOpaque = false, anyTransparent = false;
            for (int sy = y0; sy <= y1; ++sy) {
                for (int sx = x0; sx <= x1; ++sx) {
                    const QRgb s = source.pixel(sx, sy);
                    if (qAlpha(s) == 0) {
                        // A transparent source pixel has no visible colour, so it must not widen
                        // the range.
                        anyTransparent = true;
                        continue;
                    }
                    anyOpaque = true;
                    const int channels[3] = {qRed(s), qGreen(s), qBlue(s)};
                    for (int i = 0; i < 3; ++i) {
                        low[i] = std::min(low[i], channels[i]);
                        high[i] = std::max(high[i], channels[i]);
                    }
                }
            }
            const QRgb p = large.pixel(x, y);
            if (qAlpha(p) == 0) {
                EXPECT_TRUE(anyTransparent) << "transparent over the match at " << x << "," << y;
                continue;
            }
            ++opaque;
            // This comes before the range check because without an opaque source pixel low is
            // still 255 and high still 0, which no colour could meet.
            ASSERT_TRUE(anyOpaque) << "colour outside the match at " << x << "," << y;
            const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
            for (int i = 0; i < 3; ++i) {
                // One step of slack on either side leaves room for rounding when colours are
                // blended: between 100 and 140, 99 to 141 pass.
                EXPECT_GE(channels[i], low[i] - 1) << "channel " << i << " at " << x << "," << y;
                EXPECT_LE(channels[i], high[i] + 1) << "channel " << i << " at " << x << "," << y;
            }
        }
    }
    // More than 288 of the 2304 pixels must show something.
    EXPECT_GT(opaque, 48 * 48 / 8) << "the enlarged icon is almost empty";
}

} // namespace
