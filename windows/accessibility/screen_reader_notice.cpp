// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_reader_notice.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quorvel {

ScreenReaderNotice::ScreenReaderNotice(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("notice"));
    window->installEventFilter(this);
}

void ScreenReaderNotice::tell(const QString& message)
{
    message_ = message;
    if (!window_->isActiveWindow()) {
        pending_ = true;
        return;
    }
    pending_ = false;
    // A notification that shows is spoken; hiding it first lets the same
    // message be told again.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool ScreenReaderNotice::eventFilter(QObject* watched, QEvent* event)
{
    // The window gets its focus back just after it is activated; the notice
    // follows, so that the focused control is heard first and the notice
    // is not cut short by it.
    if (pending_ && watched == window_ && event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] {
            if (pending_)
                tell(message_);
        });
    return false;
}

void tellScreenReader(QWidget& window, const QString& message)
{
    if (!QAccessible::isActive())
        return;
    auto* notice = window.findChild<ScreenReaderNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (notice == nullptr)
        notice = new ScreenReaderNotice(&window);
    notice->tell(message);
}

} // namespace quorvel
