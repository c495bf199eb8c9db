// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansi_text_box.h"

#include "accessible_text.h"
#include "text_box_announcements.h"
#include "text_box_keys.h"
#include "text_box_painter.h"
#include "text_box_state.h"
#include "text_clipboard.h"
#include "text_words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>

namespace quorvel {

// Keeps the text in an editor and its layout in a view, both held by one state object, and turns
// calls, slots and Qt events into changes of them. An edit comes back from the editor as an
// optional change, which editDone() passes to the view, to assistive technology and to
// textChanged(). A move of the caret goes through placeCaret() and a new text through textReset().
// All three paths end in caretChanged(), which scrolls, restarts the blinking and repaints, so the
// editor and the view must be up to date before it runs.
AnsiTextBox::AnsiTextBox(LineMode mode, QWidget* parent)
    : QAbstractScrollArea(parent),
      state_(std::make_unique<TextBoxState>(mode == LineMode::MultiLine, font()))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    state_->view.setViewportSize(viewport()->size());
}

// Defaulted here and not in the header, where TextBoxState is just a forward declaration:
// unique_ptr needs the complete type to delete it.
AnsiTextBox::~AnsiTextBox() = default;

bool AnsiTextBox::multiLine() const
{
    return state_->editor.multiLine();
}

AnsiTextBox::LineMode AnsiTextBox::lineMode() const
{
    return multiLine() ? LineMode::MultiLine : LineMode::SingleLine;
}

std::string_view AnsiTextBox::text() const
{
    return state_->editor.bytes();
}

TextSpans AnsiTextBox::spans() const
{
    return state_->editor.spans();
}

void AnsiTextBox::setText(TextBuffer text)
{
    // The old selection and the text to announce as removed have to be fetched before reset(), as
    // the editor holds the new text afterwards.
    const TextSelection before = state_->editor.selection();
    const QString removed = textToBeReplaced(*this);
    const bool changed = state_->editor.reset(std::move(text));
    textReset(before, changed, removed);
}

TextBuffer AnsiTextBox::takeText()
{
    const TextSelection before = state_->editor.selection();
    // Emptying an empty box is no change, so neither an announcement nor textChanged() follows.
    const bool changed = state_->editor.size() > 0;
    const QString removed = textToBeReplaced(*this);
    TextBuffer taken = state_->editor.take();
    textReset(before, changed, removed);
    return taken;
}

std::size_t AnsiTextBox::bufferRoom() const
{
    return state_->editor.bufferRoom();
}

void AnsiTextBox::textReset(TextSelection before, bool changed, const QString& removed)
{
    // Runs before caretChanged(), which asks the view to reveal the caret and so needs it to have
    // dropped the old text's layout.
    state_->view.textReset();
    if (changed)
        announceTextReset(*this, removed);
    caretChanged(before, {}, {}, CaretTelling::IfMoved);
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

QString AnsiTextBox::accessibleText(std::size_t from, std::size_t to) const
{
    return quorvel::accessibleText(state_->editor.pieces(), from, to, multiLine());
}

std::size_t AnsiTextBox::caretPosition() const
{
    return state_->editor.caret();
}

void AnsiTextBox::setCaretPosition(std::size_t position)
{
    placeCaret(position, {position, false});
}

void AnsiTextBox::setSelection(std::size_t anchor, std::size_t caret)
{
    placeCaret(anchor, {caret, false});
}

bool AnsiTextBox::hasSelection() const
{
    return !state_->editor.selection().empty();
}

std::size_t AnsiTextBox::selectionStart() const
{
    return state_->editor.selection().start();
}

std::size_t AnsiTextBox::selectionEnd() const
{
    return state_->editor.selection().end();
}

void AnsiTextBox::replace(std::size_t from, std::size_t to, const AnsiText& bytes)
{
    editDone(state_->editor.replace(from, to, bytes, EditKind::Other));
}

void AnsiTextBox::scrollToPosition(std::size_t position)
{
    state_->view.reveal({position, false});
    viewport()->update();
}

QRect AnsiTextBox::characterRect(std::size_t position) const
{
    // An empty rectangle from the view means that the position is out of view.
    const QRectF caret = state_->view.caretRect({position, false});
    if (caret.isEmpty())
        return {};
    // At the end of the text there is no byte to measure, so the caret's own width is used;
    // at(position) would read past the last byte.
    const qreal width = position < textSize()
                            ? state_->view.widths().of(state_->editor.pieces().at(position))
                            : caret.width();
    return QRectF(caret.left(), caret.top(), width, caret.height()).toAlignedRect();
}

std::size_t AnsiTextBox::positionAt(QPoint viewportPoint) const
{
    return state_->view.placeAt(viewportPoint).position;
}

std::pair<std::size_t, std::size_t> AnsiTextBox::wordAround(std::size_t position) const
{
    return quorvel::wordAround(state_->editor.pieces(), position, multiLine());
}

std::pair<std::size_t, std::size_t> AnsiTextBox::lineAround(std::size_t position) const
{
    if (!multiLine())
        return {0, textSize()};
    // At a wrap point the false picks the line that begins there. The range runs to next, not end:
    // for "ab\r\ncd" and position 1 it is {0, 4}, line break included.
    const VisualLine line = state_->view.lineHolding({position, false});
    return {line.start, line.next};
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
    placeCaret(0, {textSize(), false});
}

void AnsiTextBox::copy()
{
    // Without a selection the clipboard keeps what it has.
    if (!hasSelection())
        return;
    std::unique_ptr<QMimeData> copied =
        mimeDataForBytes(bytes(selectionStart(), selectionEnd()), multiLine());
    QGuiApplication::clipboard()->setMimeData(copied.release()); // the clipboard owns it now
}

void AnsiTextBox::cut()
{
    if (!hasSelection())
        return;
    // Has to come before the edit, since copy() reads the selection that the edit removes.
    copy();
    editDone(state_->editor.replaceSelection({}, EditKind::Other));
}

void AnsiTextBox::paste()
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered)
        return;
    // When the clipboard offers nothing usable, the selection stays as it is; otherwise the pasted
    // bytes take its place.
    if (const std::optional<AnsiText> pasted = bytesFromMimeData(*offered, multiLine()))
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

void AnsiTextBox::moveCaret(CaretPlace caret, bool extendSelection, std::optional<qreal> goalX)
{
    // Without extending, anchor and caret get the same position, which leaves an empty selection.
    placeCaret(extendSelection ? state_->editor.anchor() : caret.position, caret, goalX);
}

void AnsiTextBox::placeCaret(std::size_t anchor, CaretPlace caret, std::optional<qreal> goalX)
{
    const TextSelection before = state_->editor.selection();
    state_->editor.select(anchor, caret.position);
    caretChanged(before, caret, goalX, CaretTelling::IfMoved);
}

void AnsiTextBox::editDone(const std::optional<TextChange>& change)
{
    // The editor gives no change when it did nothing, and then no signal is sent and the caret is
    // not touched.
    if (!change)
        return;
    TextBoxState& s = *state_;
    s.view.textChanged(*change);
    announceEdit(*this, *change, s.editor.pieces());
    // Told even if the caret stays put: deleting forward at position 0 leaves it at 0, yet the
    // text after it is new. The selection comes from the change, because the editor already holds
    // the later one.
    caretChanged(change->selectionBefore, {}, {}, CaretTelling::Always);
    // Emitted last, so that a slot finds text, view and caret in step and may itself change the
    // text.
    emit textChanged();
}

void AnsiTextBox::caretChanged(TextSelection before, CaretPlace asked, std::optional<qreal> goalX,
                               CaretTelling telling)
{
    TextBoxState& s = *state_;
    // A wrap point is both the end of one line and the start of the next. The asked side counts
    // only if the caret really landed on the asked position.
    s.atLineEnd = asked.atLineEnd && s.editor.caret() == asked.position;
    // Overwritten each time, so a move that passes no goalX ends the column kept by moves up and
    // down.
    s.goalX = goalX;
    s.view.reveal(s.caret());
    restartBlinking();
    viewport()->update();
    announceCaret(*this, before, s.editor.selection(), telling);
}

bool AnsiTextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Editing keys belong to the box while it has focus, not to window shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key as a normal key press instead of
        // triggering a shortcut. The test is the same as in keyPressEvent(), so the box claims
        // just the keys it acts on.
        if (keyCommandFor(*key, multiLine()).action != KeyAction::None) {
            key->accept();
            return true;
        }
    }
    // Runs first, so that the focus frame below is drawn over the scroll area's own frame.
    const bool handled = QAbstractScrollArea::event(event);
    // The frame is painted by the scroll area itself, the text by the viewport.
    if (event->type() == QEvent::Paint && hasFocus())
        paintFocusFrame();
    return handled;
}

void AnsiTextBox::paintFocusFrame()
{
    // The caret alone is easy to lose in a large box: a focused box also
    // draws its frame in the highlight colour, as a focused line edit does.
    QPainter painter(this);
    QColor outline = palette().color(QPalette::Highlight);
    painter.setPen(QPen(outline, 1));
    // The half-pixel inset centres the one-pixel pen on the outermost pixels: a 100 by 30 box gets
    // a 99 by 29 rectangle at (0.5, 0.5). The fainter second ring lies one pixel further in.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    outline.setAlphaF(0.5f);
    painter.setPen(QPen(outline, 1));
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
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
        state_->view.setFont(font());
        // The goal is an x measured with the old font's widths, so it means nothing with the new
        // ones.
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
    update(); // the frame shows the focus
    viewport()->update();
}

void AnsiTextBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // caretOn may stay true here, since paintEvent() also asks for the focus before it shows the
    // caret.
    state_->blinkTimer.stop();
    state_->editor.closeEditRun();
    update();
    viewport()->update();
}

void AnsiTextBox::restartBlinking()
{
    TextBoxState& s = *state_;
    s.caretOn = true;
    // The flash time covers one on and one off phase, so 1000 ms gives a 500 ms timer. A time of
    // zero or less means no blinking, and the caret then simply stays on.
    const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && interval > 0)
        s.blinkTimer.start(interval, this);
    else
        s.blinkTimer.stop();
}

void AnsiTextBox::updateCaretArea()
{
    const QRectF caret = state_->view.caretRect(state_->caret());
    // One pixel more on either side takes in what is drawn at the caret's edges. A caret out of
    // view needs no repaint.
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
        // Repeats the drag with the last mouse point, so that scrolling goes on while the pointer
        // rests outside the viewport.
        dragTo(s.dragPoint);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

} // namespace quorvel
