// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace quorvel {

// One of the etched lines of a working window; a screen reader hears it as
// a separator (accessible_roles.h).
class SeparatorLine : public QWidget
{
    Q_OBJECT

  public:
    using QWidget::QWidget;
};

} // namespace quorvel
