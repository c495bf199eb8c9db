// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "password_announcements.h"

#include "focus_first.h"

#include <QLineEdit>
#include <QStyle>
#include <utility>

namespace quorvel {
namespace {

QAccessible::UpdateHandler receiver = nullptr;

void passOn(QAccessibleEvent* event)
{
    if (receiver != nullptr) {
        receiver(event);
        return;
    }
    // Qt hands an event to its bridge only while no handler is installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

// The box the event is about when it shows mask characters in place of its text.
QLineEdit* maskedBox(QAccessibleEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(event->object());
    return box != nullptr && box->echoMode() != QLineEdit::Normal ? box : nullptr;
}

QString masked(const QLineEdit& box, const QString& text)
{
    const QChar mask(box.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &box));
    return QString(text.size(), mask);
}

// Passes on an event of type Told about box, with each of its texts masked.
template <typename Told, typename... Texts>
void passHidden(QLineEdit& box, int position, const Texts&... texts)
{
    Told hidden(&box, position, masked(box, texts)...);
    passOn(&hidden);
}

void passMasked(QAccessibleEvent* event)
{
    QLineEdit* box = maskedBox(event);
    if (box == nullptr) {
        passOn(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* told = static_cast<QAccessibleTextInsertEvent*>(event);
        passHidden<QAccessibleTextInsertEvent>(*box, told->changePosition(), told->textInserted());
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* told = static_cast<QAccessibleTextRemoveEvent*>(event);
        passHidden<QAccessibleTextRemoveEvent>(*box, told->changePosition(), told->textRemoved());
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* told = static_cast<QAccessibleTextUpdateEvent*>(event);
        passHidden<QAccessibleTextUpdateEvent>(*box, told->changePosition(), told->textRemoved(),
                                               told->textInserted());
        return;
    }
    case QAccessible::ValueChanged: {
        QAccessibleValueChangeEvent hidden(box, masked(*box, box->text()));
        passOn(&hidden);
        return;
    }
    default:
        passOn(event);
        return;
    }
}

// Every event of the program: in the order it is to be told, then masked.
void passTold(QAccessibleEvent* event)
{
    passFocusFirst(event, passMasked);
}

} // namespace

void keepPasswordsFromAccessibility()
{
    watchFocusArrivals();
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(passTold);
    // Whatever handled events before (nothing, in the program) now gets them masked.
    if (before != nullptr && before != passTold)
        receiver = before;
}

QAccessible::UpdateHandler setPassedEventReceiver(QAccessible::UpdateHandler newReceiver)
{
    return std::exchange(receiver, newReceiver);
}

} // namespace quorvel
