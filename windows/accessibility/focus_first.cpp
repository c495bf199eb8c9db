// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_first.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace quorvel {
namespace {

// A caret or selection event held back, with what is needed to tell it again.
struct HeldEvent
{
    QPointer<QObject> object;
    QAccessible::Event type = QAccessible::TextCaretMoved;
    int cursor = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
};

// The widget Qt is giving the focus to, from its FocusIn event until its
// focus has been told.
QPointer<QObject> arriving;
std::vector<HeldEvent> held;
QAccessible::UpdateHandler heldFor = nullptr;

HeldEvent copyOf(QAccessibleEvent* event)
{
    HeldEvent copy{event->object(), event->type()};
    if (event->type() == QAccessible::TextCaretMoved) {
        copy.cursor = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    } else {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        copy.cursor = selection->cursorPosition();
        copy.selectionStart = selection->selectionStart();
        copy.selectionEnd = selection->selectionEnd();
    }
    return copy;
}

void passHeld()
{
    arriving = nullptr;
    std::vector<HeldEvent> events;
    events.swap(held);
    for (const HeldEvent& event : events) {
        if (event.object == nullptr || heldFor == nullptr)
            continue;
        if (event.type == QAccessible::TextCaretMoved) {
            QAccessibleTextCursorEvent told(event.object, event.cursor);
            heldFor(&told);
        } else {
            QAccessibleTextSelectionEvent told(event.object, event.selectionStart,
                                               event.selectionEnd);
            told.setCursorPosition(event.cursor);
            heldFor(&told);
        }
    }
}

// Whether event moves the caret or selection of the control that is taking
// the focus, before its focus is told.
bool comesBeforeItsFocus(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::TextCaretMoved &&
        event->type() != QAccessible::TextSelectionChanged)
        return false;
    return event->object() != nullptr && event->object() == arriving;
}

// Notes each widget the focus comes to, before the widget itself handles its
// FocusIn event (where a line edit selects its text).
class FocusArrivals : public QObject
{
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            arriving = watched;
        return false;
    }
};

} // namespace

void passFocusFirst(QAccessibleEvent* event, QAccessible::UpdateHandler next)
{
    if (comesBeforeItsFocus(event)) {
        if (held.empty())
            QTimer::singleShot(0, [] { passHeld(); });
        heldFor = next;
        held.push_back(copyOf(event));
        return;
    }
    next(event);
    if (event->type() == QAccessible::Focus && event->object() == arriving)
        passHeld();
}

void watchFocusArrivals()
{
    static FocusArrivals* watcher = nullptr;
    if (watcher != nullptr || qApp == nullptr)
        return;
    watcher = new FocusArrivals(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace quorvel
