// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_after_paint.h"

#include <QCoreApplication>
#include <QEvent>

namespace quorvel {
namespace {

QEvent::Type freeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

FreeAfterPaint::FreeAfterPaint(QObject* parent) : QObject(parent) {}

void FreeAfterPaint::hold(TextBuffer bytes)
{
    if (bytes.capacity() == 0)
        return;
    held_.push_back(std::move(bytes));
    if (posted_)
        return;
    // A widget's repaint is a posted event of low priority: one of lower
    // priority still is delivered after it, once the new text is painted.
    QCoreApplication::postEvent(this, new QEvent(freeEventType()), Qt::LowEventPriority - 1);
    posted_ = true;
}

bool FreeAfterPaint::event(QEvent* event)
{
    if (event->type() != freeEventType())
        return QObject::event(event);
    posted_ = false;
    held_.clear();
    return true;
}

} // namespace quorvel
