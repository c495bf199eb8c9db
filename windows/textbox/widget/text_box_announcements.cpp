// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_announcements.h"

#include "accessible_text.h"
#include "ansi_text_box.h"
#include "display_code_page.h"

#include <QAccessible>

namespace quorvel {

namespace {

void tellValueChanged(AnsiTextBox& box)
{
    QAccessibleValueChangeEvent event(&box, QString());
    QAccessible::updateAccessibility(&event);
}

} // namespace

void announceTextReset(AnsiTextBox& box)
{
    if (QAccessible::isActive())
        tellValueChanged(box);
}

void announceEdit(AnsiTextBox& box, const TextChange& change, const PieceText& text)
{
    if (!QAccessible::isActive())
        return;
    if (change.removed > longestToldText || change.inserted > longestToldText) {
        tellValueChanged(box);
        return;
    }
    const int position = accessibleOffset(change.position);
    if (change.removed > 0) {
        const AnsiText removed = text.bytesOf(change.removedPieces, longestToldText);
        QAccessibleTextRemoveEvent event(&box, position, singleLineDisplay(removed));
        QAccessible::updateAccessibility(&event);
    }
    if (change.inserted > 0) {
        QAccessibleTextInsertEvent event(
            &box, position, box.accessibleText(change.position, change.position + change.inserted));
        QAccessible::updateAccessibility(&event);
    }
}

void announceCaret(AnsiTextBox& box, TextSelection before, TextSelection now, CaretTelling telling)
{
    if (!QAccessible::isActive())
        return;
    if (telling == CaretTelling::Always || now.caret != before.caret) {
        QAccessibleTextCursorEvent event(&box, accessibleOffset(now.caret));
        QAccessible::updateAccessibility(&event);
    }
    if (!now.selectsAlike(before)) {
        QAccessibleTextSelectionEvent event(&box, accessibleOffset(now.start()),
                                            accessibleOffset(now.end()));
        event.setCursorPosition(accessibleOffset(now.caret));
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace quorvel
