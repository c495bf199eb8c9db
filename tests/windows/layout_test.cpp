#include "ansi_text_box.h"
#include "twips.h"
#include "working_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using namespace testing;

struct Placed
{
    const char* name;
    int left, top, width, height; // twips, within the parent
};

struct WindowLayout
{
    const char* window;
    const char* caption;
    int width, height; // client size in twips
    bool closeBox;
    std::vector<Placed> controls;
    // Buttons and their captions.
    std::vector<std::pair<const char*, const char*>> captions;
};

void PrintTo(const WindowLayout& layout, std::ostream* out)
{
    *out << layout.window;
}

const std::vector<Placed> kWorkingWindowControls = {
    {"Label1", 120, 120, 1335, 495},
    {"Label2", 120, 720, 1095, 255},
    {"txtFileName", 120, 960, 3135, 285},
    {"Picture2", 3360, 940, 1035, 315},
    {"Command2", 0, 0, 975, 255},
    {"Label3", 120, 1320, 1935, 255},
    {"txtPassword", 120, 1560, 3135, 285},
    {"Picture1", 3360, 1545, 1035, 315},
    {"cmdEncrypt", 0, 0, 975, 255},
    {"txtBEfore", 360, 2160, 3975, 1575},
    {"Image1", 120, 2250, 195, 1425},
    {"txtAfter", 360, 3840, 3975, 1575},
    {"Image2", 120, 3930, 195, 1425},
    {"Picture3", 2640, 5520, 1755, 315},
    {"Command3", 0, 0, 1695, 255},
    {"ProgressBar1", 120, 5880, 4275, 195},
    {"Picture4", 120, 5520, 795, 315},
    {"Command1", 0, 0, 735, 255},
    // Lines: one pixel high, from their start to their end.
    {"Line1", 120, 600, 4200, 15},
    {"Line2", 120, 615, 4200, 15},
    {"Line4", 120, 2040, 4200, 15},
    {"Line3", 120, 2055, 4200, 15},
};

class Layout : public WorkingWindow, public ::testing::WithParamInterface<WindowLayout>
{
};

TEST_P(Layout, WindowAndControlsStandWhereTheyBelong)
{
    const WindowLayout& layout = GetParam();
    QWidget* window = open(layout.window);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->windowTitle(), layout.caption);
    EXPECT_EQ(window->size(), pxSize(layout.width, layout.height));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the frame is not resizable";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), layout.closeBox);
    EXPECT_EQ(window->windowType(), Qt::Dialog) << "a type that window switchers keep";

    for (const Placed& placed : layout.controls) {
        QWidget* control = child<QWidget>(window, placed.name);
        ASSERT_NE(control, nullptr) << placed.name;
        QRect expected = pxRect(placed.left, placed.top, placed.width, placed.height);
        if (QString(placed.name).startsWith("Line"))
            expected.setHeight(1);
        QRect actual = control->geometry();
        // A button sits in the top-left corner inside its frame's border.
        if (auto* frame = qobject_cast<QFrame*>(control->parentWidget()))
            actual.translate(-frame->contentsRect().topLeft());
        EXPECT_EQ(actual, expected) << placed.name;
    }
    for (const auto& [name, caption] : layout.captions) {
        auto* button = child<QPushButton>(window, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption) << name;
    }
}

TEST_P(Layout, EveryCaptionFitsItsControl)
{
    QWidget* window = open(GetParam().window);
    EXPECT_EQ(captionsThatDoNotFit(window), QStringList());
}

TEST_P(Layout, EachButtonFramePaintsABorderAroundItsButton)
{
    QWidget* window = open(GetParam().window);
    for (auto* button : window->findChildren<QPushButton*>()) {
        auto* frame = qobject_cast<QFrame*>(button->parentWidget());
        ASSERT_NE(frame, nullptr) << button->objectName().toStdString();
        EXPECT_GT(frame->frameWidth(), 0);
        EXPECT_TRUE(frame->rect().contains(button->geometry()));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout,
                         ::testing::Values(WindowLayout{"Form1",
                                                        "Quorvel 1.0",
                                                        2550,
                                                        2475,
                                                        false,
                                                        {{"Image1", 120, 120, 2325, 1140},
                                                         {"Picture2", 360, 1440, 1750, 430},
                                                         {"Command2", 0, 0, 1695, 375},
                                                         {"Picture1", 360, 1920, 1750, 430},
                                                         {"Command1", 0, 0, 1695, 375}},
                                                        {{"Command2", "&Encrypt File"},
                                                         {"Command1", "&Decrypt File"}}},
                                           WindowLayout{"Form2",
                                                        "Quorvel 1.0",
                                                        4500,
                                                        6135,
                                                        true,
                                                        kWorkingWindowControls,
                                                        {{"Command2", "&Browse"},
                                                         {"cmdEncrypt", "&Encrypt"},
                                                         {"Command3", "&Save Encrypted file"},
                                                         {"Command1", "&Back"}}},
                                           WindowLayout{"Form3",
                                                        "quorvel 1.0",
                                                        4500,
                                                        6135,
                                                        true,
                                                        kWorkingWindowControls,
                                                        {{"Command2", "&Browse"},
                                                         {"cmdEncrypt", "&Decrypt"},
                                                         {"Command3", "&Save Decrypted file"},
                                                         {"Command1", "&Back"}}}),
                         [](const auto& info) { return std::string(info.param.window); });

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
        EXPECT_EQ(title->autoFillBackground(), d.titleOpaque);
        EXPECT_EQ(title->font().pointSize(), 18);
        EXPECT_TRUE(title->font().bold());
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        EXPECT_EQ(child<QLabel>(window, "Label2")->text(), d.fileLabel);
        EXPECT_EQ(child<QLabel>(window, "Label3")->text(), "Password (numbrers only):");
        EXPECT_EQ(child<AnsiTextBox>(window, "txtAfter")->lineMode(), d.afterMode);
        EXPECT_EQ(child<AnsiTextBox>(window, "txtBEfore")->lineMode(),
                  AnsiTextBox::LineMode::MultiLine);
        EXPECT_EQ(child<QWidget>(window, "Line1")->palette().color(QPalette::Window),
                  QColor(128, 128, 128));
        EXPECT_EQ(child<QWidget>(window, "Line2")->palette().color(QPalette::Window),
                  QColor(Qt::white));
        for (const char* picture : {"Image1", "Image2"}) {
            const QPixmap pixmap = child<QLabel>(window, picture)->pixmap();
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
    EXPECT_EQ(banner.size(), QSize(151, 72));
    const QList<QSize> sizes = form1->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

} // namespace
} // namespace quorvel
