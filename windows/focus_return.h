// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace quorvel {

// Gives a window the focus back when a modal dialog over it has closed:
// made before the dialog, it notes the control that has the focus, and when
// it goes it activates the window again and puts the focus back on that
// control. Without it, a window manager may leave no window active once the
// dialog is gone (or Qt may miss the activation it sends); keys still reach
// the control, but no focus ring is drawn and a screen reader hears no
// window and no focus come back. Where no activation reaches Qt within half
// a second while nothing else of the program is active, the window is taken
// as active.
class FocusReturn
{
  public:
    explicit FocusReturn(QWidget* window);
    ~FocusReturn();

    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focused_;
};

} // namespace quorvel
