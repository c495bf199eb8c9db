// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_return.h"

namespace quorvel {

FocusReturn::FocusReturn(QWidget* window)
    : window_(window ? window->window() : nullptr),
      focused_(window_ ? window_->focusWidget() : nullptr)
{}

FocusReturn::~FocusReturn()
{
    QWidget* window = window_.data();
    if (window == nullptr || !window->isVisible())
        return;
    if (QWidget* focused = focused_.data(); focused != nullptr && focused->window() == window)
        focused->setFocus(Qt::ActiveWindowFocusReason);
    window->activateWindow();
}

} // namespace quorvel
