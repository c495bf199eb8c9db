// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_events.h"

#include "password_announcements.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace quorvel::testing {
namespace {

// The receiver is a plain function without an object, so record finds the living instance here.
// There is one slot: one instance at a time can record.
AccessibilityEvents* listening = nullptr;

// Null when no platform integration is loaded, or when the platform offers no accessibility.
QPlatformAccessibility* platformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    // Set before the receiver is installed, so that the first event already finds its instance.
    listening = this;
    // Qt tells the accessibility layer nothing until a client has asked for
    // it; on the offscreen platform no client ever does.
    if (QPlatformAccessibility* accessibility = platformAccessibility())
        accessibility->setActive(true);
    keepPasswordsFromAccessibility();
    // The earlier receiver is kept so that the destructor can put it back.
    previousReceiver_ = setPassedEventReceiver(&AccessibilityEvents::record);
}

AccessibilityEvents::~AccessibilityEvents()
{
    // The receiver goes first, then the pointer it relies on.
    setPassedEventReceiver(previousReceiver_);
    listening = nullptr;
}

// Copies what the tests need out of the event while it is being delivered, because the event
// itself isn't kept.
void AccessibilityEvents::record(QAccessibleEvent* event)
{
    if (listening == nullptr)
        return;
    // Fields that don't belong to the event's type keep their defaults, so a position of -1 means
    // none was told, while 0 is the start of the text.
    ToldEvent told;
    told.type = event->type();
    told.object = event->object();
    // The type alone decides which class the event is cast to; a new case must name the class Qt
    // uses for that type.
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        told.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        break;
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        told.position = selection->cursorPosition();
        told.selectionStart = selection->selectionStart();
        told.selectionEnd = selection->selectionEnd();
        break;
    }
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        told.position = inserted->changePosition();
        told.text = inserted->textInserted();
        break;
    }
    // The removed text is taken from the event, since the object may no longer hold it.
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        told.position = removed->changePosition();
        told.text = removed->textRemoved();
        break;
    }
    // An update carries an old and a new text; just the new one is kept.
    case QAccessible::TextUpdated: {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        told.position = updated->changePosition();
        told.text = updated->textInserted();
        break;
    }
    case QAccessible::ValueChanged:
        // What a client asking for the value at that moment is told.
        if (QAccessibleInterface* iface = event->accessibleInterface())
            told.text = iface->text(QAccessible::Value);
        break;
    // Other events are still recorded, with their type and object, so the order stays complete.
    default:
        break;
    }
    listening->events.push_back(std::move(told));
}

// Objects are compared by address and never used, so asking about one that has since been
// destroyed does no harm.
std::vector<int> AccessibilityEvents::caretMoves(const QObject* object) const
{
    std::vector<int> moves;
    for (const ToldEvent& told : events)
        if (told.type == QAccessible::TextCaretMoved && told.object == object)
            moves.push_back(told.position);
    return moves;
}

// Repeated values stay in the list, so a test can see a change that was told twice.
std::vector<QString> AccessibilityEvents::values(const QObject* object) const
{
    std::vector<QString> told;
    for (const ToldEvent& event : events)
        if (event.type == QAccessible::ValueChanged && event.object == object)
            told.push_back(event.text);
    return told;
}

// Each pair comes from one event; the caret position told with it stays in events.
std::vector<std::pair<int, int>> AccessibilityEvents::selections(const QObject* object) const
{
    std::vector<std::pair<int, int>> found;
    for (const ToldEvent& told : events)
        if (told.type == QAccessible::TextSelectionChanged && told.object == object)
            found.emplace_back(told.selectionStart, told.selectionEnd);
    return found;
}

} // namespace quorvel::testing
