// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace quorvel {

struct WindowLayout;

// A sunken picture box that frames one push button in its top-left corner.
// The frame is a tab stop of its own, just before its button, so that the
// tab order of the layout (which counts frame and button apart) is kept. It
// shows its focus as a ring over its 2-pixel border, the one part the button
// leaves free, and is reported to a screen reader as a grouping that carries
// its button's name and says how to reach the button.
class ButtonFrame : public QFrame
{
    Q_OBJECT

  public:
    // The frame and its button where layout places them.
    ButtonFrame(const WindowLayout& layout, const QString& frameName, const QString& buttonName,
                const QString& caption, QWidget* parent);

    QPushButton* button() const { return button_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* button_;
};

} // namespace quorvel
