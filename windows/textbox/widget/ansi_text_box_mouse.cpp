// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse, wheel and context-menu input of AnsiTextBox.

#include "ansi_text_box.h"
#include "text_box_state.h"
#include "text_clipboard.h"
#include "text_words.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QWheelEvent>
#include <algorithm>

namespace quorvel {

namespace {

// Turns mouse, wheel and context-menu events into selections, scrolling and edits. A left press
// places the caret and sets dragging, mouse moves extend the selection through dragTo(), and the
// release ends the drag. While the pointer is outside the viewport a timer calls dragTo() again
// with the last dragPoint, so the text keeps scrolling under a resting mouse.
constexpr int wheelLinesPerStep = 3;
// In milliseconds, so a resting pointer scrolls at most 20 lines a second.
constexpr int dragScrollInterval = 50;

} // namespace

void AnsiTextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    TextBoxState& s = *state_;
    s.dragging = true;
    // With Shift the anchor stays, and the selection reaches from there to the click.
    moveCaret(s.view.placeAt(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
    event->accept();
}

void AnsiTextBox::dragTo(QPoint viewportPoint)
{
    TextBoxState& s = *state_;
    const QRect area = viewport()->rect();
    if (multiLine()) {
        if (viewportPoint.y() < area.top())
            s.view.scrollLines(-1);
        else if (viewportPoint.y() > area.bottom())
            s.view.scrollLines(1);
    }
    // Held inside the viewport vertically, so that the place is looked up among the lines in view.
    const QPoint inside(viewportPoint.x(),
                        std::clamp(viewportPoint.y(), area.top(), area.bottom()));
    CaretPlace place = s.view.placeAt(inside);
    // Aims one position before the first one in view, so that revealing the caret scrolls the line
    // sideways.
    if (!multiLine() && viewportPoint.x() < area.left())
        place = {s.editor.previousPosition(s.view.top()), false};
    moveCaret(place, true);
    // A running timer is not restarted, since mouse moves less than 50 ms apart would then keep it
    // from firing.
    if (area.contains(viewportPoint))
        s.dragTimer.stop();
    else if (!s.dragTimer.isActive())
        s.dragTimer.start(dragScrollInterval, this);
}

void AnsiTextBox::mouseMoveEvent(QMouseEvent* event)
{
    TextBoxState& s = *state_;
    if (!s.dragging || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    s.dragPoint = event->position().toPoint();
    dragTo(s.dragPoint);
    event->accept();
}

void AnsiTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    state_->dragging = false;
    // Without this the timer would go on extending the selection after the button is up.
    state_->dragTimer.stop();
    event->accept();
}

void AnsiTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    // dragging is not set here, so moving the mouse before the second release leaves the selected
    // word as it is.
    TextBoxState& s = *state_;
    const CaretPlace place = s.view.placeAt(event->position());
    const PieceText& text = s.editor.pieces();
    if (isLineBreakAt(text, place.position, multiLine())) {
        // A line break is no word to select: the caret goes where the click was.
        placeCaret(place.position, place);
    } else {
        const auto [first, second] = quorvel::wordAround(text, place.position, multiLine());
        placeCaret(first, {second, false});
    }
    event->accept();
}

void AnsiTextBox::wheelEvent(QWheelEvent* event)
{
    TextBoxState& s = *state_;
    if (!multiLine()) {
        event->ignore();
        return;
    }
    // Fine-grained wheels send parts of a step, which add up here: three deltas of 50 make 150,
    // which is one step of 120 with 30 kept.
    s.wheelRemainder += event->angleDelta().y();
    const int steps = s.wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    s.wheelRemainder -= steps * QWheelEvent::DefaultDeltasPerStep;
    // When nothing could scroll, the event is left to the parent. A part of a step is accepted, as
    // it still counts towards the next one.
    if (steps != 0 && s.view.scrollLines(-steps * wheelLinesPerStep) == 0) {
        event->ignore();
        return;
    }
    viewport()->update();
    event->accept();
}

void AnsiTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    const auto add = [&](const QString& label, QKeySequence::StandardKey key, bool enabled,
                         void (AnsiTextBox::*slot)()) {
        QAction* action = menu.addAction(label, this, slot);
        action->setShortcut(key);
        action->setEnabled(enabled);
    };
    const bool selection = hasSelection();
    add(tr("&Undo"), QKeySequence::Undo, isUndoAvailable(), &AnsiTextBox::undo);
    add(tr("&Redo"), QKeySequence::Redo, isRedoAvailable(), &AnsiTextBox::redo);
    menu.addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, selection, &AnsiTextBox::cut);
    add(tr("&Copy"), QKeySequence::Copy, selection, &AnsiTextBox::copy);
    // May be null. paste() looks at the clipboard again, as its content can change while the menu
    // is open.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add(tr("&Paste"), QKeySequence::Paste,
        clipboard && (clipboard->hasText() || clipboard->hasFormat(ansiBytesMimeType)),
        &AnsiTextBox::paste);
    // Removes the selection as one edit and, unlike cut(), leaves the clipboard alone.
    QAction* remove = menu.addAction(tr("Delete"), this, [this] {
        editDone(state_->editor.replaceSelection({}, EditKind::Other));
    });
    remove->setEnabled(selection);
    menu.addSeparator();
    add(tr("Select &All"), QKeySequence::SelectAll, textSize() > 0, &AnsiTextBox::selectAll);
    menu.exec(event->globalPos());
}

} // namespace quorvel
