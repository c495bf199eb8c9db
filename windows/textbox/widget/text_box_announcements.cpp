#include "text_box_announcements.h"

#include "ansi_text_box.h"
#include "display_code_page.h"
#include "text_box_accessible.h"

#include <QAccessible>
#include <algorithm>
#include <limits>
#include <mutex>

namespace quorvel {

namespace {

QAccessibleInterface* ansiTextBoxFactory(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<AnsiTextBox*>(object))
        return new AnsiTextBoxAccessible(box); // owned by Qt's accessibility cache
    return nullptr;
}

int offsetOf(std::size_t position)
{
    return static_cast<int>(std::min<std::size_t>(position, std::numeric_limits<int>::max()));
}

void tellValueChanged(AnsiTextBox& box)
{
    QAccessibleValueChangeEvent event(&box, QString());
    QAccessible::updateAccessibility(&event);
}

void tellCaret(AnsiTextBox& box, std::size_t caret)
{
    QAccessibleTextCursorEvent event(&box, offsetOf(caret));
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installAnsiTextBoxAccessibility()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(ansiTextBoxFactory); });
}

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
    } else {
        const int position = offsetOf(change.position);
        if (change.removed > 0) {
            const AnsiText removed = text.bytesOf(change.removedPieces, longestToldText);
            QAccessibleTextRemoveEvent event(&box, position, singleLineDisplay(removed));
            QAccessible::updateAccessibility(&event);
        }
        if (change.inserted > 0) {
            QAccessibleTextInsertEvent event(
                &box, position,
                accessibleText(box, change.position, change.position + change.inserted));
            QAccessible::updateAccessibility(&event);
        }
    }
    tellCaret(box, box.caretPosition());
}

void announceCaret(AnsiTextBox& box, TextSelection before, TextSelection now)
{
    if (!QAccessible::isActive())
        return;
    if (now.caret != before.caret)
        tellCaret(box, now.caret);
    if (!now.selectsAlike(before)) {
        QAccessibleTextSelectionEvent event(&box, offsetOf(now.start()), offsetOf(now.end()));
        event.setCursorPosition(offsetOf(now.caret));
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace quorvel
