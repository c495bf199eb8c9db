// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "navigation.h"

#include "cipher_window.h"
#include "main_window.h"
#include "task_bar_entry.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorvel {
namespace {

QWidget* showCentred(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    return window;
}

} // namespace

QWidget* showMainWindow(const WindowServices& services)
{
    return showCentred(new MainWindow(services));
}

QWidget* showCipherWindow(CipherWindowKind kind, const WindowServices& services)
{
    return showCentred(new CipherWindow(kind, services));
}

void setWindowFrame(QWidget& window, bool closeBox)
{
    // A dialog-type window: no minimise or maximise button, and every window
    // manager keeps it in its window switcher. (A tool window, the other
    // type that X11 desktops keep out of the task bar, is left out of the
    // switcher by some of them, and can be minimised beyond recall.)
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
    // Qt leaves dialogs out of "the last window closed"; these are the
    // program's main windows, so closing the last of them ends it.
    window.setAttribute(Qt::WA_QuitOnClose, true);
    keepOutOfTaskBarWhereReachable(window);
}

} // namespace quorvel
