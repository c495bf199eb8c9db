/*
 * Shows and edits a string of bytes in a scroll area, keeping the document, the layout and the
 * timers in one state object. Changes made through the editor come back as an optional TextChange
 * and end in editDone, which brings the view up to date, reveals the caret, informs screen readers
 * and emits the signals. Moves of the caret or selection end in caretMoved, which compares the
 * editor with the old caret and anchor, so callers must read those two before they touch the
 * editor. Replacing the whole text resets the view and then takes the caretMoved path as well.
 */
#include "ansi_text_box.h"

#include "ansi_text_box_accessible.h"
#include "display_code_page.h"
#include "text_box_keys.h"
#include "text_box_painter.h"
#include "text_box_state.h"
#include "text_clipboard.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <limits>

namespace quorvel {

namespace {

int accessibleOffset(std::size_t position)
{
    // Accessibility events take int offsets, so a larger position is clamped instead of wrapping
    // to a negative number: 3000000000 becomes 2147483647.
    return static_cast<int>(std::min<std::size_t>(position, std::numeric_limits<int>::max()));
}

} // namespace

// The base class is constructed before state_, so font() can already be asked for here.
AnsiTextBox::AnsiTextBox(LineMode mode, QWidget* parent)
    : QAbstractScrollArea(parent), state_(std::make_unique<TextBoxState>(mode, font()))
{
    installAnsiTextBoxAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The view needs a size before the first resize event arrives; resizeEvent keeps it current
    // from then on.
    state_->view.setViewportSize(viewport()->size());
}

// Defined here because the unique_ptr needs the complete TextBoxState to delete it.
AnsiTextBox::~AnsiTextBox() = default;

AnsiTextBox::LineMode AnsiTextBox::lineMode() const
{
    return state_->mode;
}

const AnsiText& AnsiTextBox::text() const
{
    return state_->editor.bytes();
}

// When reset reports no change, textChanged and the value event are left out, but the view is
// still reset and a moved caret or anchor is still reported.
void AnsiTextBox::setText(AnsiText text)
{
    const std::size_t oldCaret = state_->editor.caret();
    const std::size_t oldAnchor = state_->editor.anchor();
    const bool changed = state_->editor.reset(std::move(text));
    state_->view.textReset();
    state_->atLineEnd = false;
    state_->goalX.reset();
    viewport()->update();
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, QString());
        QAccessible::updateAccessibility(&event);
    }
    caretMoved(oldCaret, oldAnchor);
    if (changed)
        emit textChanged();
}

std::size_t AnsiTextBox::textSize() const
{
    return state_->editor.size();
}

AnsiText AnsiTextBox::bytes(std::size_t from, std::size_t to) const
{
    return state_->editor.bytes(from, to);
}

std::size_t AnsiTextBox::caretPosition() const
{
    return state_->editor.caret();
}

void AnsiTextBox::setCaretPosition(std::size_t position)
{
    setSelection(position, position);
}

// Equal arguments leave a bare caret with nothing selected, which is how setCaretPosition uses it.
// The line-end flag and the goal x belong to the former caret place, so both are dropped.
void AnsiTextBox::setSelection(std::size_t anchor, std::size_t caret)
{
    const std::size_t oldCaret = state_->editor.caret();
    const std::size_t oldAnchor = state_->editor.anchor();
    state_->editor.select(anchor, caret);
    state_->atLineEnd = false;
    state_->goalX.reset();
    state_->view.reveal(state_->caret());
    caretMoved(oldCaret, oldAnchor);
}

bool AnsiTextBox::hasSelection() const
{
    return state_->editor.hasSelection();
}

std::size_t AnsiTextBox::selectionStart() const
{
    return state_->editor.selectionStart();
}

std::size_t AnsiTextBox::selectionEnd() const
{
    return state_->editor.selectionEnd();
}

void AnsiTextBox::replace(std::size_t from, std::size_t to, const AnsiText& bytes)
{
    editDone(state_->editor.replace(from, to, bytes, EditKind::Other));
}

// Only the view moves: the caret and selection stay where they are, so there is nothing to signal
// or announce.
void AnsiTextBox::scrollToPosition(std::size_t position)
{
    state_->view.reveal({position, false});
    viewport()->update();
}

QRect AnsiTextBox::characterRect(std::size_t position) const
{
    const QRectF caret = state_->view.caretRect({position, false});
    if (caret.isEmpty())
        return {};
    // At the end of the text there is no character to measure, so the caret's own width stands in.
    const qreal width = position < textSize()
                            ? state_->view.widths().of(state_->editor.pieces().at(position))
                            : caret.width();
    // Rounds outwards so that no part of the character is cut off: a left edge of 10.4 with a
    // width of 5.2 becomes 10 with a width of 6.
    return QRectF(caret.left(), caret.top(), width, caret.height()).toAlignedRect();
}

std::size_t AnsiTextBox::positionAt(QPoint viewportPoint) const
{
    return state_->view.placeAt(viewportPoint).position;
}

bool AnsiTextBox::isUndoAvailable() const
{
    return state_->editor.canUndo();
}

bool AnsiTextBox::isRedoAvailable() const
{
    return state_->editor.canRedo();
}

void AnsiTextBox::selectAll()
{
    const std::size_t oldCaret = state_->editor.caret();
    const std::size_t oldAnchor = state_->editor.anchor();
    state_->editor.select(0, textSize());
    state_->atLineEnd = false;
    state_->view.reveal(state_->caret());
    caretMoved(oldCaret, oldAnchor);
}

void AnsiTextBox::copy()
{
    if (!hasSelection())
        return;
    std::unique_ptr<QMimeData> data = mimeDataForBytes(bytes(selectionStart(), selectionEnd()),
                                                       state_->mode == LineMode::MultiLine);
    QGuiApplication::clipboard()->setMimeData(data.release()); // the clipboard owns it now
}

void AnsiTextBox::cut()
{
    if (!hasSelection())
        return;
    // The copy has to come first, as it reads the bytes that the next step removes.
    copy();
    editDone(state_->editor.replaceSelection({}, EditKind::Other));
}

void AnsiTextBox::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const std::optional<AnsiText> pasted =
        bytesFromMimeData(*data, state_->mode == LineMode::MultiLine);
    // When the clipboard yields no bytes in a usable form, the selection is left alone rather than
    // deleted.
    if (pasted)
        editDone(state_->editor.replaceSelection(*pasted, EditKind::Other));
}

void AnsiTextBox::undo()
{
    editDone(state_->editor.undo());
}

void AnsiTextBox::redo()
{
    editDone(state_->editor.redo());
}

// An empty change means that nothing was edited, and no signal follows. Otherwise the view must
// learn of the change before reveal, which would else look for the new caret in the old layout.
void AnsiTextBox::editDone(const std::optional<TextChange>& change)
{
    if (!change)
        return;
    TextBoxState& s = *state_;
    s.view.textChanged(*change);
    s.atLineEnd = false;
    s.goalX.reset();
    s.view.reveal(s.caret());
    restartBlinking();
    viewport()->update();
    if (QAccessible::isActive()) {
        const int position = accessibleOffset(change->position);
        // Either side being over the limit turns the whole edit into a plain value change, which
        // bounds the text built for a screen reader. A side of exactly announcedEditBytes is still
        // sent as text.
        if (change->removed > announcedEditBytes || change->inserted > announcedEditBytes) {
            QAccessibleValueChangeEvent event(this, QString());
            QAccessible::updateAccessibility(&event);
        } else {
            if (change->removed > 0) {
                // The removed bytes are no longer in the document, so they are read through the
                // pieces kept in the change. Replacing 3 bytes at 10 with 5 announces a removal at
                // 10, then an insertion of the text from 10 to 15.
                const AnsiText removed =
                    s.editor.pieces().bytesOf(change->removedPieces, announcedEditBytes);
                QAccessibleTextRemoveEvent event(this, position, singleLineDisplay(removed));
                QAccessible::updateAccessibility(&event);
            }
            if (change->inserted > 0) {
                QAccessibleTextInsertEvent event(
                    this, position,
                    accessibleText(*this, change->position, change->position + change->inserted));
                QAccessible::updateAccessibility(&event);
            }
        }
        QAccessibleTextCursorEvent event(this, accessibleOffset(s.editor.caret()));
        QAccessible::updateAccessibility(&event);
    }
    emit textChanged();
    emit caretPositionChanged();
    emit selectionChanged();
}

void AnsiTextBox::caretMoved(std::size_t oldCaret, std::size_t oldAnchor)
{
    restartBlinking();
    viewport()->update();
    const TextEditor& editor = state_->editor;
    const bool caretChanged = editor.caret() != oldCaret;
    const bool selectionChanged =
        editor.anchor() != oldAnchor ||
        (caretChanged && (oldAnchor != oldCaret || editor.hasSelection()));
    if (QAccessible::isActive()) {
        if (selectionChanged) {
            QAccessibleTextSelectionEvent event(this, accessibleOffset(editor.selectionStart()),
                                                accessibleOffset(editor.selectionEnd()));
            // Start and end don't tell which end the caret is on: with the anchor at 8 and the
            // caret at 3, the range is 3 to 8 and the cursor 3.
            event.setCursorPosition(accessibleOffset(editor.caret()));
            QAccessible::updateAccessibility(&event);
        } else if (caretChanged) {
            QAccessibleTextCursorEvent event(this, accessibleOffset(editor.caret()));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (caretChanged)
        emit caretPositionChanged();
    // The local variable hides the signal of the same name, hence the explicit this.
    if (selectionChanged)
        emit this->selectionChanged();
}

bool AnsiTextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Editing keys belong to the box while it has focus, not to window shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        if (keyCommandFor(*key, state_->mode == LineMode::MultiLine).action != KeyAction::None) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // running a matching shortcut.
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void AnsiTextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    TextBoxLook look;
    look.palette = palette();
    look.showCaret = hasFocus() && state_->caretOn;
    look.caret = state_->caret();
    look.selectionStart = selectionStart();
    look.selectionEnd = selectionEnd();
    paintTextBox(painter, state_->view, state_->editor.pieces(), look);
}

void AnsiTextBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    state_->view.setViewportSize(viewport()->size());
}

void AnsiTextBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // New widths make the old layout and the goal x, measured in the former font, invalid; a
        // change of palette or enabled state needs only a repaint.
        state_->view.setFont(font());
        state_->goalX.reset();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        viewport()->update();
    }
}

void AnsiTextBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    viewport()->update();
}

void AnsiTextBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    state_->blinkTimer.stop();
    // Closes the current run of edits, so that edits made after the focus returns don't join it.
    state_->editor.closeEditRun();
    viewport()->update();
}

void AnsiTextBox::restartBlinking()
{
    TextBoxState& s = *state_;
    s.caretOn = true;
    // The flash time covers one full cycle, shown and hidden, so each phase gets half: 1000 ms
    // gives a tick every 500. With zero or less the timer stays off and the caret steadily on.
    const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && interval > 0)
        s.blinkTimer.start(interval, this);
    else
        s.blinkTimer.stop();
}

void AnsiTextBox::updateCaretArea()
{
    const QRectF caret = state_->view.caretRect(state_->caret());
    // One pixel more on each side covers the caret's edges, and the rest of the text isn't
    // repainted at every blink.
    if (!caret.isEmpty())
        viewport()->update(caret.toAlignedRect().adjusted(-1, 0, 1, 0));
}

void AnsiTextBox::timerEvent(QTimerEvent* event)
{
    TextBoxState& s = *state_;
    if (event->timerId() == s.blinkTimer.timerId()) {
        s.caretOn = !s.caretOn;
        updateCaretArea();
    } else if (event->timerId() == s.dragTimer.timerId()) {
        // Repeats the drag at the stored point, so it goes on without a new mouse event.
        dragTo(s.dragPoint);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

} // namespace quorvel
