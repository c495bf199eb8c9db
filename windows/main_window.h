// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "navigation.h"
#include "window_services.h"

#include <QWidget>

namespace quorvel {

// Form1: the banner and the two buttons that open the Encrypt or the Decrypt
// window in its place.
class MainWindow : public QWidget
{
    Q_OBJECT

  public:
    explicit MainWindow(const WindowServices& services, QWidget* parent = nullptr);

  private:
    void openCipherWindow(CipherWindowKind kind);

    WindowServices services_;
};

} // namespace quorvel
