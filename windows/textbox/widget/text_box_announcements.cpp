// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_announcements.h"

#include "accessible_text.h"
#include "ansi_text_box.h"
#include "display_code_page.h"

#include <QAccessible>
#include <algorithm>

namespace quorvel {

// Turns changes of the box into Qt accessibility events, built only while QAccessible is active.
// Replacing the whole text takes two calls: textToBeReplaced() copies the start of the old text
// while the box still holds it, and announceTextReset() reads the new text once it is in place.
// Edits and caret moves take one call, made after the change.
QString textToBeReplaced(const AnsiTextBox& box)
{
    if (!QAccessible::isActive())
        return {};
    return box.accessibleText(0, std::min(box.textSize(), longestToldText));
}

void announceTextReset(AnsiTextBox& box, const QString& removed)
{
    if (!QAccessible::isActive())
        return;
    // As a text widget tells a new text: all of the old one removed, then
    // the new one inserted, each from the start.
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(&box, 0, removed);
        QAccessible::updateAccessibility(&event);
    }
    const QString inserted = box.accessibleText(0, std::min(box.textSize(), longestToldText));
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(&box, 0, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void announceEdit(AnsiTextBox& box, const TextChange& change, const PieceText& text)
{
    if (!QAccessible::isActive())
        return;
    // Texts beyond longestToldText are told cut to it.
    const int position = accessibleOffset(change.position);
    // The removal goes first, so that one position fits both events: the inserted text starts
    // where the removed text stood.
    if (change.removed > 0) {
        const AnsiText removed = text.bytesOf(change.removedPieces, longestToldText);
        QAccessibleTextRemoveEvent event(&box, position, singleLineDisplay(removed));
        QAccessible::updateAccessibility(&event);
    }
    if (change.inserted > 0) {
        // The cut applies to the length, not to the end offset: of 10000 bytes inserted at 500,
        // those from 500 up to 4596 are told.
        QAccessibleTextInsertEvent event(
            &box, position,
            box.accessibleText(change.position,
                               change.position + std::min(change.inserted, longestToldText)));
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
        // The event's constructor puts the cursor at the selection's end, which is wrong when the
        // caret stands at its start.
        event.setCursorPosition(accessibleOffset(now.caret));
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace quorvel
