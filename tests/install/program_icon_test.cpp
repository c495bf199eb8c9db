// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon.h"
#include "program_pictures.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, OffersTheTwoSizesOfTheMatch)
{
    const QIcon icon = quorvel::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Together with the two contains checks below, the count rules out any further size.
    EXPECT_EQ(sizes.size(), 2);
    for (int size : {16, 32}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage picture = icon.pixmap(size, size).toImage();
        // QIcon may hand back a smaller pixmap than asked for, so the size is checked before the
        // contents.
        EXPECT_EQ(picture.size(), QSize(size, size)) << size;
        const QImage embedded =
            quorvel::programImage(size == 16 ? quorvel::Picture::Icon16 : quorvel::Picture::Icon32);
        // QImage equality compares formats too, and a pixmap's image may come in another one than
        // the embedded picture.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32),
                  embedded.convertToFormat(QImage::Format_ARGB32))
            << size;
    }
}

} // namespace
