// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_windows.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace quorvel::testing {

// Finds the program's windows through Qt's list of top-level widgets, skipping hidden ones, and
// acts on them as a user would. The steps that click or close end in runPostedEvents(), so their
// effects have settled when they return.
QStringList visibleWindowNames()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names.append(widget->objectName());
    names.sort();
    return names;
}

QWidget* visibleWindow(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == objectName)
            return widget;
    return nullptr;
}

void click(QWidget* window, const QString& buttonName)
{
    QTest::mouseClick(child<QPushButton>(window, buttonName), Qt::LeftButton);
    runPostedEvents();
}

void activate(QWidget* window)
{
    window->activateWindow();
    // A window that stays inactive only gives a warning, and the test goes on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window %s did not become active", qPrintable(window->objectName()));
}

void runPostedEvents()
{
    // processEvents() may leave deferred deletes waiting, so they are sent by hand: once for
    // windows already closed, once for those closed meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAllWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            widget->close();
    runPostedEvents();
}

} // namespace quorvel::testing
