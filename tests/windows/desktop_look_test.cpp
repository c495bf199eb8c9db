// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "working_window.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <cmath>
#include <map>

// What a desktop's own font and colours (set for the whole program, as
// qt6ct does) do to the windows: nothing, since their layout and fixed
// colours hold only for their own font and light face.
namespace quorvel {
namespace {

using namespace testing;

// WCAG's relative luminance and contrast ratio.
double luminance(QColor colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of image have in rect, and the colour that differs
// most from it: a label's background and its text.
std::pair<QColor, QColor> backgroundAndInk(const QImage& image, QRect rect)
{
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = counts.begin()->first;
    for (const auto& [rgb, count] : counts)
        if (count > counts[background])
            background = rgb;
    QColor ink = QColor(background);
    for (const auto& [rgb, count] : counts)
        if (contrast(QColor(rgb), QColor(background)) > contrast(ink, QColor(background)))
            ink = QColor(rgb);
    return {QColor(background), ink};
}

QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(42, 42, 42));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

// A desktop's font and palette for the whole program, set before the
// windows are made and undone after the test.
class DesktopLook : public WorkingWindow
{
  protected:
    void SetUp() override
    {
        WorkingWindow::SetUp();
        closeAllWindows();
        savedFont_ = QApplication::font();
        savedPalette_ = QApplication::palette();
    }
    void TearDown() override
    {
        WorkingWindow::TearDown();
        QApplication::setFont(savedFont_);
        QApplication::setPalette(savedPalette_);
    }

    QWidget* openAfresh(const QString& name)
    {
        closeAllWindows();
        showMainWindow(services);
        return open(name);
    }

    QFont savedFont_;
    QPalette savedPalette_;
};

const char* const kWindows[] = {"Form1", "Form2", "Form3"};

// The family the windows are drawn in: Windows' own on Windows.
bool isWindowFamily(const QString& family)
{
#ifdef _WIN32
    return family == "Microsoft Sans Serif" || family == "Arial";
#else
    return family == "Liberation Sans";
#endif
}

TEST_F(DesktopLook, EveryCaptionFitsWhateverFontTheDesktopSets)
{
    QFont large(QStringLiteral("DejaVu Serif"));
    large.setPointSize(14);
    large.setItalic(true);
    large.setWeight(QFont::DemiBold);
    large.setLetterSpacing(QFont::PercentageSpacing, 120);
    QApplication::setFont(large);
    for (const char* name : kWindows) {
        QWidget* window = openAfresh(name);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(captionsThatDoNotFit(window), QStringList()) << name;
        const QFont font = window->font();
        EXPECT_TRUE(isWindowFamily(font.family())) << name << ": " << font.family().toStdString();
        EXPECT_FALSE(font.italic()) << name;
        EXPECT_EQ(font.weight(), QFont::Normal) << name;
        EXPECT_EQ(font.letterSpacing(), 0) << name;
        // A change made while the window is open doesn't reach it either.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 16));
        EXPECT_EQ(captionsThatDoNotFit(window), QStringList()) << name << " after a change";
        QApplication::setFont(large);
    }
}

TEST_F(DesktopLook, TheTitleKeepsItsFontUnderTheDesktopsFont)
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 12, QFont::Light, true));
    for (const char* name : {"Form2", "Form3"}) {
        auto* title = child<QLabel>(openAfresh(name), "Label1");
        ASSERT_NE(title, nullptr) << name;
        EXPECT_TRUE(isWindowFamily(title->font().family()))
            << name << ": " << title->font().family().toStdString();
        EXPECT_EQ(title->font().pointSize(), 18) << name;
        EXPECT_TRUE(title->font().bold()) << name;
        EXPECT_FALSE(title->font().italic()) << name;
    }
}

// Every label's text stands out from what is drawn behind it, as WCAG asks
// of text (4.5:1), under a dark palette set before or after the window is
// made; the window keeps its light face.
TEST_F(DesktopLook, TextStaysReadableUnderADarkPalette)
{
    for (const bool beforeWindows : {true, false}) {
        for (const char* name : kWindows) {
            if (beforeWindows)
                QApplication::setPalette(darkPalette());
            QWidget* window = openAfresh(name);
            ASSERT_NE(window, nullptr) << name;
            if (!beforeWindows)
                QApplication::setPalette(darkPalette());
            runPostedEvents();
            const QImage shown = window->grab().toImage();
            const QColor face = QColor(shown.pixel(2, 2));
            EXPECT_GT(luminance(face), 0.7)
                << name << ": the window's face is " << face.name().toStdString();
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue; // the pictures
                const QRect area(label->mapTo(window, QPoint()), label->size());
                const auto [background, ink] = backgroundAndInk(shown, area);
                EXPECT_GE(contrast(background, ink), 4.5)
                    << name << " " << label->objectName().toStdString() << ": "
                    << ink.name().toStdString() << " on " << background.name().toStdString()
                    << (beforeWindows ? ", palette set before" : ", palette set after");
            }
            QApplication::setPalette(savedPalette_);
        }
    }
}

} // namespace
} // namespace quorvel
