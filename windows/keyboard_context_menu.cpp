// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_context_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quorvel {
namespace {

// Where the Menu key opens a control's menu: at its caret, where it has one,
// else in its middle.
QPoint menuPlace(const QWidget& widget)
{
    const QRect caret = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // A caret scrolled out of view fails the second test, so the menu opens in the middle of the
    // control instead of outside it.
    if (caret.isValid() && widget.rect().contains(caret.center()))
        return caret.center();
    return widget.rect().center();
}

class ShiftF10 : public QObject
{
  public:
    using QObject::QObject;

    // Installed on the application, this sees the events of all its objects, so the type is tested
    // before either cast.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored, but a further modifier such as Ctrl makes it another key,
        // which passes through.
        if (key->key() != Qt::Key_F10 ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Qt hands an ignored key press on to the parent widget; this test keeps a parent from
        // opening its menu for it.
        if (widget != QApplication::focusWidget() ||
            widget->contextMenuPolicy() == Qt::NoContextMenu ||
            widget->contextMenuPolicy() == Qt::PreventContextMenu)
            return false;
        const QPoint place = menuPlace(*widget);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, widget->mapToGlobal(place),
                               key->modifiers());
        QApplication::sendEvent(widget, &menu);
        // The key press ends here, whether or not the control showed a menu.
        return true;
    }
};

} // namespace

void openContextMenusWithShiftF10()
{
    // A call made before the application exists leaves this null, so a later call can still
    // install the filter. The application owns the filter.
    static ShiftF10* filter = nullptr;
    if (filter != nullptr || qApp == nullptr)
        return;
    filter = new ShiftF10(qApp);
    qApp->installEventFilter(filter);
}

} // namespace quorvel
