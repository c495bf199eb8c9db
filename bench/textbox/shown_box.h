#pragma once

#include "ansi_text_box.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace quorvel::bench {

// A box of the program's size in a shown window, and a canvas to paint it on.
class ShownBox
{
  public:
    explicit ShownBox(AnsiTextBox::LineMode mode);

    AnsiTextBox& box() { return *box_; }
    // Paints the whole box as the screen would, lines in view only.
    void paint();
    void press(Qt::Key key, const QString& text = {},
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  private:
    std::unique_ptr<QWidget> window_;
    AnsiTextBox* box_ = nullptr;
    QImage canvas_;
};

} // namespace quorvel::bench
