// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_box.h"

#include "program_windows.h"

#include <QTest>
#include <stdexcept>

namespace quorvel::bench {

ShownBox::ShownBox(AnsiTextBox::LineMode mode) : window_(std::make_unique<QWidget>())
{
    box_ = new AnsiTextBox(mode, window_.get()); // owned by the window
    // txtBEfore's size, and a single-line box as high as its one line.
    const QSize size(265, mode == AnsiTextBox::LineMode::MultiLine ? 105 : 19);
    box_->setGeometry(QRect(QPoint(0, 0), size));
    window_->resize(size);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        throw std::runtime_error("the box's window was not shown");
    testing::activate(window_.get());
    box_->setFocus(Qt::MouseFocusReason);
    paints_ = std::make_unique<PaintCounter>(box_->viewport());
    testing::runPostedEvents();
}

void ShownBox::show(TextBuffer text)
{
    const int seen = paints_->count();
    box_->setText(std::move(text));
    paints_->waitForPaintAfter(seen);
    testing::runPostedEvents();
}

MovedBox ShownBox::moved(const AnsiText& text)
{
    return MovedBox{*box_, *paints_, [this, &text] {
                        box_->setText({});
                        show(text);
                    }};
}

} // namespace quorvel::bench
