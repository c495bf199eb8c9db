// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// The program's windows as a user finds them on the screen, and the few
// things a user does to any of them.
namespace quorvel::testing {

// The visible top-level windows of the program, by object name, sorted.
QStringList visibleWindowNames();
// The visible window of that object name, or nullptr.
QWidget* visibleWindow(const QString& objectName);

// The control of that object name and type in window. A test that names a
// control the window lacks is itself wrong: it stops there, saying which.
template <typename T = QWidget> T* child(QWidget* window, const QString& name)
{
    T* found = window == nullptr ? nullptr : window->findChild<T*>(name);
    if (found == nullptr)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Clicks a push button by object name and lets posted events run.
void click(QWidget* window, const QString& buttonName);

// Makes window the active window, as a click on it would, so that its
// keyboard shortcuts work.
void activate(QWidget* window);

// Runs what is posted to the event loop, deferred deletes of closed windows
// included, so that the next step starts on a quiet loop.
void runPostedEvents();

// Closes every window left open.
void closeAllWindows();

} // namespace quorvel::testing
