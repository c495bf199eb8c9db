// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <gtest/gtest.h>

// Checks the scalable icon installed below QUORVEL_INSTALLED_DATADIR against
// the program's own 32 x 32 picture: drawn at that size it must show the same
// match, and at dock sizes it must be drawn, not enlarged from pixels.
namespace {

QString installedSvg()
{
    return QDir(QStringLiteral(QUORVEL_INSTALLED_DATADIR))
        .filePath(QStringLiteral("icons/hicolor/scalable/apps/%1.svg")
                      .arg(QLatin1String(QUORVEL_APP_ID)));
}

QImage rendered(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}

double colourDistance(QRgb a, QRgb b)
{
    return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

TEST(ScalableIcon, IsASquareSvg)
{
    QSvgRenderer renderer(installedSvg());
    ASSERT_TRUE(renderer.isValid()) << qPrintable(installedSvg());
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 32, 32));
}

// At 32 x 32 the drawing covers the pixels the picture covers, in the
// picture's colours; only pixels on an edge, drawn in part, may differ.
TEST(ScalableIcon, DrawnAt32PixelsShowsThe32PixelPicture)
{
    QSvgRenderer renderer(installedSvg());
    ASSERT_TRUE(renderer.isValid());
    const QImage drawn = rendered(renderer, 32);
    const QImage picture =
        quorvel::programImage(quorvel::Picture::Icon32).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));

    int covered = 0, coverageAgrees = 0, bothOpaque = 0, colourAgrees = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = picture.pixel(x, y);
            const QRgb d = drawn.pixel(x, y);
            const bool pictureOpaque = qAlpha(p) == 255;
            covered += pictureOpaque;
            coverageAgrees += pictureOpaque == (qAlpha(d) >= 128);
            if (pictureOpaque && qAlpha(d) == 255) {
                ++bothOpaque;
                colourAgrees += colourDistance(p, d) < 48;
            }
        }
    }
    ASSERT_GT(covered, 150) << "the 32 x 32 picture is almost empty";
    EXPECT_GE(coverageAgrees, 32 * 32 * 95 / 100) << "the drawing covers other pixels";
    EXPECT_GE(bothOpaque, covered * 70 / 100);
    EXPECT_GE(colourAgrees, bothOpaque * 80 / 100) << "the drawing has other colours";
}

// A dock's 128 px icon: smooth edges, not blocks of 4 x 4 equal pixels.
TEST(ScalableIcon, DrawnLargeHasSmoothEdges)
{
    QSvgRenderer renderer(installedSvg());
    ASSERT_TRUE(renderer.isValid());
    const QImage drawn = rendered(renderer, 128);
    int partial = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            partial += qAlpha(drawn.pixel(x, y)) > 0 && qAlpha(drawn.pixel(x, y)) < 255;
    // Edges drawn at 128 px are one pixel wide; an enlarged 32 px picture
    // would have none in part transparent.
    EXPECT_GT(partial, 100);
    EXPECT_LT(partial, 128 * 128 / 8);
}

} // namespace
