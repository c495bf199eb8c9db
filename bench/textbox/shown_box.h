// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text_box.h"
#include "move_timing.h"
#include "paint_counter.h"

#include <QWidget>
#include <memory>

namespace quorvel::bench {

// A box of the program's size alone in a shown, active window, its repaints
// counted.
class ShownBox
{
  public:
    explicit ShownBox(AnsiTextBox::LineMode mode);

    AnsiTextBox& box() { return *box_; }
    // Sets text and returns once the box has painted it.
    void show(TextBuffer text);
    // The box for timing moves; its fresh text is a copy of text, put into
    // the box after emptying it, so that the box takes it as a new text.
    MovedBox moved(const AnsiText& text);

  private:
    std::unique_ptr<QWidget> window_;
    AnsiTextBox* box_ = nullptr;
    std::unique_ptr<PaintCounter> paints_;
};

} // namespace quorvel::bench
