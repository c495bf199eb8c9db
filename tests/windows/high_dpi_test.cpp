#include "working_window.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

namespace quorvel {
namespace {

using namespace testing;

// Run with QT_SCALE_FACTOR=2: the windows keep their logical layout, and every
// caption still fits inside its button.
TEST_F(WorkingWindow, EveryCaptionFitsItsButtonAtTwiceTheScale)
{
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        closeAllWindows();
        showMainWindow(services);
        QWidget* window = QString(name) == "Form1" ? visibleWindow("Form1") : open(name);
        ASSERT_NE(window, nullptr);
        EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0) << name;
        for (auto* button : window->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect content =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int captionWidth =
                button->fontMetrics().horizontalAdvance(button->text().remove('&'));
            EXPECT_LE(captionWidth, content.width())
                << name << " " << button->objectName().toStdString();
            EXPECT_LE(button->fontMetrics().height(), button->height())
                << name << " " << button->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace quorvel
