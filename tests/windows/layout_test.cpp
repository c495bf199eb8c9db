// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansi_text_box.h"
#include "twips.h"
#include "window_layouts.h"
#include "working_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <span>

namespace quorvel {
namespace {

using namespace testing;

// The windows' layouts as they are written down, in twips: this copy is the
// check of the program's own table, so it is typed from the written layout,
// never taken from the program.
struct TwipsPlace
{
    const char* name;
    const char* frame; // the picture box a button sits in, or nullptr
    // In twips, measured from the window, or for a button from the inside of its frame's border.
    // That is why the buttons below stand at 0, 0.
    int left, top, width, height;
};

// A thin horizontal rule. It has no height because the test expects one pixel for each line.
struct TwipsLine
{
    const char* name;
    // The right end is a position, not a width: Line1 runs from 120 to 4320, which is pixel 8 to
    // pixel 288, so it is 280 pixels wide.
    int left, top, right;
};

// The frames here are 55 twips larger than their buttons, and their sizes are not whole pixels:
// 1750 by 430 twips becomes 117 by 29 pixels.
constexpr TwipsPlace mainWindowPlaces[] = {
    {"Image1", nullptr, 120, 120, 2325, 1140}, {"Picture2", nullptr, 360, 1440, 1750, 430},
    {"Command2", "Picture2", 0, 0, 1695, 375}, {"Picture1", nullptr, 360, 1920, 1750, 430},
    {"Command1", "Picture1", 0, 0, 1695, 375},
};

// Form2 and Form3 are both checked against this one table, so a change here applies to the two of
// them.
constexpr TwipsPlace workingWindowPlaces[] = {
    {"Label1", nullptr, 120, 120, 1335, 495},       {"Label2", nullptr, 120, 720, 1095, 255},
    {"txtFileName", nullptr, 120, 960, 3135, 285},  {"Picture2", nullptr, 3360, 940, 1035, 315},
    {"Command2", "Picture2", 0, 0, 975, 255},       {"Label3", nullptr, 120, 1320, 1935, 255},
    {"txtPassword", nullptr, 120, 1560, 3135, 285}, {"Picture1", nullptr, 3360, 1545, 1035, 315},
    {"cmdEncrypt", "Picture1", 0, 0, 975, 255},     {"txtBEfore", nullptr, 360, 2160, 3975, 1575},
    {"Image1", nullptr, 120, 2250, 195, 1425},      {"txtAfter", nullptr, 360, 3840, 3975, 1575},
    {"Image2", nullptr, 120, 3930, 195, 1425},      {"Picture3", nullptr, 2640, 5520, 1755, 315},
    {"Command3", "Picture3", 0, 0, 1695, 255},      {"ProgressBar1", nullptr, 120, 5880, 4275, 195},
    {"Picture4", nullptr, 120, 5520, 795, 315},     {"Command1", "Picture4", 0, 0, 735, 255},
};

// The lines come in pairs on neighbouring pixel rows: 600 and 615 twips are rows 40 and 41, 2040
// and 2055 are rows 136 and 137. In the first pair the upper line is grey and the lower one white,
// as a later test checks.
constexpr TwipsLine workingWindowLines[] = {
    {"Line1", 120, 600, 4320},
    {"Line2", 120, 615, 4320},
    {"Line4", 120, 2040, 4320},
    {"Line3", 120, 2055, 4320},
};

// 15 twips make one pixel; a place falls on the nearest whole pixel.
int pixels(int twips)
{
    // Dividing by 15.0 keeps the fraction for the rounding. Whole-number division would cut 940
    // twips down to 62 pixels, while the nearest is 63. Whole twips never fall exactly halfway
    // between two pixels, since half a pixel is 7.5 twips.
    return static_cast<int>(std::lround(twips / 15.0));
}

// Each of the four values is rounded by itself. Picture2 of the main window, at 360, 1440 and 1750
// by 430 twips, becomes 24, 96 and 117 by 29 pixels.
QRect pixelRect(const TwipsPlace& place)
{
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

// A window as the user meets it, with the places of its controls.
struct WindowCase
{
    const char* window;
    const char* caption;
    int width, height; // client size in twips
    bool closeBox;
    // These spans only point at the tables above and copy nothing. The tables have to outlive each
    // case, which they do as constants at namespace scope.
    std::span<const TwipsPlace> places;
    std::span<const TwipsLine> lines;
    // Buttons and their captions.
    std::vector<std::pair<const char*, const char*>> captions;
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as
// WindowCase. Without it a failing case would not be printed by its window's name.
void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.window;
}

// Each TEST_P of this fixture runs once for each window in the list further down, with GetParam()
// giving the written values to compare against.
class Layout : public WorkingWindow, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(Layout, TheWindowHasItsSizeCaptionAndFixedFrame)
{
    const WindowCase& c = GetParam();
    QWidget* window = open(c.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), c.caption);
    // size() leaves out the title bar and frame, which matches the client size in the table: 4500
    // by 6135 twips is 300 by 409 pixels.
    EXPECT_EQ(window->size(), QSize(pixels(c.width), pixels(c.height)));
    // Equal minimum and maximum sizes are what stops the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the frame is not resizable";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The cast turns the flag test into a plain bool, so that it can be compared with closeBox.
    // Form1 is the one case that expects no close button.
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeBox);
    EXPECT_EQ(window->windowType(), Qt::Dialog) << "a type that window switchers keep";
    for (const auto& [name, caption] : c.captions) {
        auto* button = child<QPushButton>(window, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption) << name;
    }
}

TEST_P(Layout, EveryControlStandsWhereTheLayoutPlacesIt)
{
    const WindowCase& c = GetParam();
    QWidget* window = open(c.window);
    ASSERT_NE(window, nullptr);
    // Collects the names of the controls that stand directly on the window, for the sweep at the
    // end that looks for controls missing from the table.
    QStringList placed;
    for (const TwipsPlace& place : c.places) {
        const QString name = QString::fromUtf8(place.name);
        // A button's name is the same in other windows: it is found in its frame.
        QWidget* parent = place.frame ? child<QWidget>(window, place.frame) : window;
        ASSERT_NE(parent, nullptr) << place.frame;
        QWidget* control = child<QWidget>(parent, name);
        ASSERT_NE(control, nullptr) << place.name;
        // The control has to be a direct child of its frame or window, because the position
        // compared below is relative to the direct parent.
        EXPECT_EQ(control->parentWidget(), parent) << place.name;
        // Geometry counts from the outer corner of the parent, border included. With a border of 2
        // pixels, a button at 2, 2 is moved to 0, 0 and so matches the table.
        QRect actual = control->geometry();
        // A button sits in the top-left corner inside its frame's border.
        if (auto* frame = qobject_cast<QFrame*>(control->parentWidget()))
            actual.translate(-frame->contentsRect().topLeft());
        EXPECT_EQ(actual, pixelRect(place)) << place.name;
        EXPECT_TRUE(window->rect().contains(control->geometry())) << place.name;
        // A button inside a frame is left out, since the sweep below looks at the window's direct
        // children and would not meet it.
        if (!place.frame)
            placed << name;
    }
    for (const TwipsLine& line : c.lines) {
        const QString name = QString::fromUtf8(line.name);
        QWidget* control = child<QWidget>(window, name);
        ASSERT_NE(control, nullptr) << line.name;
        // The width is the difference of the two rounded ends, not a rounded width, so both ends
        // of the line land on the pixels that the table gives.
        EXPECT_EQ(control->geometry(), QRect(pixels(line.left), pixels(line.top),
                                             pixels(line.right) - pixels(line.left), 1))
            << line.name;
        placed << name;
    }
    // Nothing the user can see stands outside the table.
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A hidden child may lack a place in the table. A visible one without a place fails, so a
        // new control also needs an entry above.
        if (control->isVisible()) {
            EXPECT_TRUE(placed.contains(control->objectName()))
                << control->objectName().toStdString() << " has no place in the layout";
        }
    }
}

// Each button sits alone in the top-left corner of a frame 60 twips wider
// and taller than itself.
TEST(LayoutTable, EveryButtonFrameOfTheWorkingWindowsIsSixtyTwipsLarger)
{
    // Checks the program's own layout table directly, without opening a window. The main window's
    // frames are not part of it, because they are 55 twips larger than their buttons, not 60.
    const std::pair<const char*, const char*> framed[] = {{"Picture1", "cmdEncrypt"},
                                                          {"Picture2", "Command2"},
                                                          {"Picture3", "Command3"},
                                                          {"Picture4", "Command1"}};
    for (const auto& [frameName, buttonName] : framed) {
        const QRect frame = cipherWindowLayout.rectOf(frameName);
        const QRect button = cipherWindowLayout.rectOf(buttonName);
        EXPECT_EQ(button.topLeft(), QPoint(0, 0)) << buttonName;
        // Width and height are compared in one step. For Picture1, 1035 by 315 less 975 by 255
        // leaves 60 by 60 twips, which is 4 pixels each way.
        EXPECT_EQ(frame.size() - button.size(), QSize(px(60), px(60))) << frameName;
    }
}

TEST_P(Layout, EveryCaptionFitsItsControl)
{
    QWidget* window = open(GetParam().window);
    // Comparing with an empty list, rather than asking whether it is empty, gives GoogleTest the
    // offending entries to print.
    EXPECT_EQ(captionsThatDoNotFit(window), QStringList());
}

TEST_P(Layout, EachButtonFramePaintsABorderAroundItsButton)
{
    QWidget* window = open(GetParam().window);
    // The search goes down through all levels, which it must, as the buttons are children of the
    // frames and not of the window.
    for (auto* button : window->findChildren<QPushButton*>()) {
        auto* frame = qobject_cast<QFrame*>(button->parentWidget());
        ASSERT_NE(frame, nullptr) << button->objectName().toStdString();
        EXPECT_GT(frame->frameWidth(), 0);
        // Both rectangles are in the frame's own coordinates, so they can be compared without
        // moving either.
        EXPECT_TRUE(frame->rect().contains(button->geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout,
                         ::testing::Values(WindowCase{"Form1",
                                                      "Quorvel 1.0",
                                                      2550,
                                                      2475,
                                                      false,
                                                      mainWindowPlaces,
                                                      {},
                                                      {{"Command2", "&Encrypt File"},
                                                       {"Command1", "&Decrypt File"}}},
                                           WindowCase{"Form2",
                                                      "Quorvel 1.0",
                                                      4500,
                                                      6135,
                                                      true,
                                                      workingWindowPlaces,
                                                      workingWindowLines,
                                                      {{"Command2", "&Browse"},
                                                       {"cmdEncrypt", "&Encrypt"},
                                                       {"Command3", "&Save Encrypted file"},
                                                       {"Command1", "&Back"}}},
                                           WindowCase{"Form3",
                                                      "quorvel 1.0",
                                                      4500,
                                                      6135,
                                                      true,
                                                      workingWindowPlaces,
                                                      workingWindowLines,
                                                      {{"Command2", "&Browse"},
                                                       {"cmdEncrypt", "&Decrypt"},
                                                       {"Command3", "&Save Decrypted file"},
                                                       {"Command1", "&Back"}}}),
                         [](const auto& tested) { return std::string(tested.param.window); });

// What sets the two working windows apart. Values they share are written straight into the test,
// so a text that starts to differ between them needs a field here.
struct Differences
{
    const char* window;
    const char* title;
    bool titleOpaque;
    const char* fileLabel;
    AnsiTextBox::LineMode afterMode;
};

class WorkingWindowTexts : public WorkingWindow
{
};

TEST_F(WorkingWindowTexts, LabelsPicturesAndBoxesOfBothWindows)
{
    const Differences differences[] = {
        {"Form2", "Encrypt", true, "File to encrypt:", AnsiTextBox::LineMode::SingleLine},
        {"Form3", "Decrypt", false, "File to decrypt:", AnsiTextBox::LineMode::MultiLine},
    };
    for (const Differences& d : differences) {
        closeAllWindows();
        showMainWindow(services);
        QWidget* window = open(d.window);
        auto* title = child<QLabel>(window, "Label1");
        EXPECT_EQ(title->text(), d.title);
        // A label that fills its own background is opaque; one that doesn't lets the window show
        // through.
        EXPECT_EQ(title->autoFillBackground(), d.titleOpaque);
        EXPECT_EQ(title->font().pointSize(), 18);
        EXPECT_TRUE(title->font().bold());
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        EXPECT_EQ(child<QLabel>(window, "Label2")->text(), d.fileLabel);
        EXPECT_EQ(child<QLabel>(window, "Label3")->text(), "Password (numbrers only):");
        EXPECT_EQ(child<AnsiTextBox>(window, "txtAfter")->lineMode(), d.afterMode);
        EXPECT_EQ(child<AnsiTextBox>(window, "txtBEfore")->lineMode(),
                  AnsiTextBox::LineMode::MultiLine);
        // Grey above white makes the pair look like a groove cut into the window.
        EXPECT_EQ(child<QWidget>(window, "Line1")->palette().color(QPalette::Window),
                  QColor(128, 128, 128));
        EXPECT_EQ(child<QWidget>(window, "Line2")->palette().color(QPalette::Window),
                  QColor(Qt::white));
        for (const char* picture : {"Image1", "Image2"}) {
            const QPixmap pixmap = child<QLabel>(window, picture)->pixmap();
            // The pictures fill their places exactly: 195 by 1425 twips is 13 by 95 pixels.
            EXPECT_EQ(pixmap.size(), QSize(13, 95)) << picture;
        }
        EXPECT_EQ(child<QLineEdit>(window, "txtPassword")->echoMode(), QLineEdit::Password);
        auto* progress = child<QProgressBar>(window, "ProgressBar1");
        EXPECT_EQ(progress->minimum(), 0);
        EXPECT_EQ(progress->maximum(), 100);
        EXPECT_EQ(progress->value(), 0);
    }
}

TEST_F(WorkingWindowTexts, TheMainWindowShowsTheBannerAtItsNaturalSizeAndTheIcon)
{
    QWidget* form1 = visibleWindow("Form1");
    const QPixmap banner = child<QLabel>(form1, "Image1")->pixmap();
    // The picture is smaller than the label that holds it, which is 155 by 76 pixels (2325 by 1140
    // twips), so stretching it to fill the label would fail here.
    EXPECT_EQ(banner.size(), QSize(151, 72));
    const QList<QSize> sizes = form1->windowIcon().availableSizes();
    // Both sizes have to be in the icon itself; otherwise the system would have to scale one from
    // the other.
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

} // namespace
} // namespace quorvel
