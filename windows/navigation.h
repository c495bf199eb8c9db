// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_services.h"

class QWidget;

namespace quorvel {

enum class CipherWindowKind
{
    Encrypt, // Form2
    Decrypt, // Form3
};

// Each opens a new window in its initial state, centred on the screen; the
// window is destroyed when it is closed.
QWidget* showMainWindow(const WindowServices& services);
QWidget* showCipherWindow(CipherWindowKind kind, const WindowServices& services);

// Window flags shared by the program's windows: a fixed frame with a
// caption, no minimise or maximise button, always within reach of the
// window switcher, and out of the task bar where that can't lose it.
void setWindowFrame(QWidget& window, bool closeBox);

} // namespace quorvel
