#include "shown_box.h"

#include <QApplication>
#include <QKeyEvent>

namespace quorvel::bench {

ShownBox::ShownBox(AnsiTextBox::LineMode mode) : window_(std::make_unique<QWidget>())
{
    box_ = new AnsiTextBox(mode, window_.get());
    const QSize size(265, mode == AnsiTextBox::LineMode::MultiLine ? 105 : 19);
    box_->setGeometry(QRect(QPoint(0, 0), size));
    window_->resize(size);
    window_->show();
    box_->setFocus();
    canvas_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
}

void ShownBox::paint()
{
    box_->render(&canvas_);
}

void ShownBox::press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box_, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box_, &up);
}

} // namespace quorvel::bench
