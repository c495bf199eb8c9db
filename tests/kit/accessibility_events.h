// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>
#include <utility>
#include <vector>

class QObject;

namespace quorvel::testing {

// One event as the accessibility layer received it, with what an assistive
// client would read from it.
struct ToldEvent
{
    QAccessible::Event type = QAccessible::InvalidEvent;
    QObject* object = nullptr;
    int position = -1; // of a caret move, an insertion or a removal
    QString text;      // inserted, removed, the new text of an update, or the new value
    int selectionStart = -1;
    int selectionEnd = -1;
};

// Turns accessibility on, as a screen reader on the desktop does, and keeps
// every event that would reach the desktop's bridge while it lives, in order:
// as the program passes them on (password_announcements.h).
class AccessibilityEvents
{
  public:
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    std::vector<ToldEvent> events;

    // The caret positions told for object, in order.
    std::vector<int> caretMoves(const QObject* object) const;
    // The selections told for object, as [start, end), in order.
    std::vector<std::pair<int, int>> selections(const QObject* object) const;
    // The values told for object as it gave them when it told each change.
    std::vector<QString> values(const QObject* object) const;
    void clear() { events.clear(); }

  private:
    static void record(QAccessibleEvent* event);

    QAccessible::UpdateHandler previousReceiver_ = nullptr;
};

} // namespace quorvel::testing
