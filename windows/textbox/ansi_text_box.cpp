#include "ansi_text_box.h"

#include "ansi_text_box_accessible.h"
#include "display_code_page.h"
#include "text_box_keys.h"
#include "text_box_painter.h"
#include "text_box_view.h"
#include "text_clipboard.h"
#include "text_editor.h"
#include "text_words.h"

#include <QAccessible>
#include <QApplication>
#include <QBasicTimer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <QWheelEvent>
#include <limits>

namespace quorvel {

namespace {

constexpr int wheelLinesPerStep = 3;
constexpr int dragScrollInterval = 50;
// Edits larger than this are announced to assistive technology as a change
// of the whole value rather than with their text.
constexpr std::size_t announcedEditBytes = 4096;

int accessibleOffset(std::size_t position)
{
    return static_cast<int>(std::min<std::size_t>(position, std::numeric_limits<int>::max()));
}

} // namespace

class TextBoxState
{
  public:
    TextBoxState(AnsiTextBox::LineMode lineMode, const QFont& font)
        : mode(lineMode), editor(lineMode == AnsiTextBox::LineMode::MultiLine), view(editor, font)
    {}

    CaretPlace caret() const { return {editor.caret(), atLineEnd}; }

    AnsiTextBox::LineMode mode;
    TextEditor editor;
    TextBoxView view;
    bool atLineEnd = false;
    std::optional<qreal> goalX; // kept while moving up and down
    QBasicTimer blinkTimer;
    bool caretOn = true;
    QBasicTimer dragTimer;
    bool dragging = false;
    QPoint dragPoint;
    int wheelRemainder = 0;
};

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
    state_->view.setViewportSize(viewport()->size());
}

AnsiTextBox::~AnsiTextBox() = default;

AnsiTextBox::LineMode AnsiTextBox::lineMode() const
{
    return state_->mode;
}

const AnsiText& AnsiTextBox::text() const
{
    return state_->editor.bytes();
}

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

std::size_t AnsiTextBox::size() const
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
    const qreal width = position < size()
                            ? state_->view.widths().of(state_->editor.pieces().at(position))
                            : caret.width();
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
    state_->editor.select(0, size());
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
        if (change->removed > announcedEditBytes || change->inserted > announcedEditBytes) {
            QAccessibleValueChangeEvent event(this, QString());
            QAccessible::updateAccessibility(&event);
        } else {
            if (change->removed > 0) {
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
            event.setCursorPosition(accessibleOffset(editor.caret()));
            QAccessible::updateAccessibility(&event);
        } else if (caretChanged) {
            QAccessibleTextCursorEvent event(this, accessibleOffset(editor.caret()));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (caretChanged)
        emit caretPositionChanged();
    if (selectionChanged)
        emit this->selectionChanged();
}

void AnsiTextBox::moveVertically(int lines, bool extendSelection)
{
    TextBoxState& s = *state_;
    const std::size_t oldCaret = s.editor.caret();
    const std::size_t oldAnchor = s.editor.anchor();
    VisualLine line = s.view.lineHolding(s.caret());
    const qreal x =
        s.goalX ? *s.goalX : s.view.xOf(line, s.editor.caret(), std::numeric_limits<qreal>::max());
    CaretPlace place;
    bool moved = false;
    for (int step = 0; step != lines; step += lines > 0 ? 1 : -1) {
        const std::optional<VisualLine> next =
            lines > 0 ? s.view.lineBelow(line) : s.view.lineAbove(line);
        if (!next)
            break;
        line = *next;
        moved = true;
    }
    if (moved)
        place = s.view.placeAtX(line, x);
    else
        place = {lines > 0 ? size() : 0, false};
    s.editor.moveCaret(place.position, extendSelection);
    s.atLineEnd = place.atLineEnd && s.editor.caret() == place.position;
    s.goalX = x;
    s.view.reveal(s.caret());
    caretMoved(oldCaret, oldAnchor);
}

void AnsiTextBox::runKeyCommand(const KeyCommand& command, const QString& typed)
{
    TextBoxState& s = *state_;
    TextEditor& editor = s.editor;
    const bool multiLine = s.mode == LineMode::MultiLine;
    const bool extend = command.extendSelection;
    const std::size_t caret = editor.caret();
    std::optional<CaretPlace> target;

    switch (command.action) {
    case KeyAction::None:
        return;
    case KeyAction::TypeText:
        editDone(editor.replaceSelection(bytesFromDisplay(typed), EditKind::Typing));
        return;
    case KeyAction::InsertCrLf:
        editDone(editor.replaceSelection("\r\n", EditKind::Other));
        return;
    case KeyAction::InsertLf:
        editDone(editor.replaceSelection("\n", EditKind::Other));
        return;
    case KeyAction::DeleteBackward:
        editDone(editor.deleteBackward());
        return;
    case KeyAction::DeleteForward:
        editDone(editor.deleteForward());
        return;
    case KeyAction::DeleteWordBackward:
        editDone(editor.hasSelection()
                     ? editor.replaceSelection({}, EditKind::Other)
                     : editor.replace(previousWordStart(editor.pieces(), caret, multiLine), caret,
                                      {}, EditKind::Other));
        return;
    case KeyAction::DeleteWordForward:
        editDone(editor.hasSelection()
                     ? editor.replaceSelection({}, EditKind::Other)
                     : editor.replace(caret, nextWordStart(editor.pieces(), caret, multiLine), {},
                                      EditKind::Other));
        return;
    case KeyAction::MoveLeft:
        target = {editor.hasSelection() && !extend ? editor.selectionStart()
                                                   : editor.previousPosition(caret)};
        break;
    case KeyAction::MoveRight:
        target = {editor.hasSelection() && !extend ? editor.selectionEnd()
                                                   : editor.nextPosition(caret)};
        break;
    case KeyAction::MoveWordLeft:
        target = {previousWordStart(editor.pieces(), caret, multiLine)};
        break;
    case KeyAction::MoveWordRight:
        target = {nextWordStart(editor.pieces(), caret, multiLine)};
        break;
    case KeyAction::MoveUp:
        moveVertically(-1, extend);
        return;
    case KeyAction::MoveDown:
        moveVertically(1, extend);
        return;
    case KeyAction::MovePageUp:
    case KeyAction::MovePageDown: {
        const int page = std::max(1, s.view.pageLines() - 1);
        const int lines = command.action == KeyAction::MovePageUp ? -page : page;
        s.view.scrollLines(lines);
        moveVertically(lines, extend);
        return;
    }
    case KeyAction::MoveLineStart:
        target = {multiLine ? s.view.lineHolding(s.caret()).start : 0};
        break;
    case KeyAction::MoveLineEnd: {
        if (!multiLine) {
            target = {size()};
            break;
        }
        const VisualLine line = s.view.lineHolding(s.caret());
        target = CaretPlace{line.end, line.wrapped};
        break;
    }
    case KeyAction::MoveTextStart:
        target = {0};
        break;
    case KeyAction::MoveTextEnd:
        target = {size()};
        break;
    case KeyAction::SelectAll:
        selectAll();
        return;
    case KeyAction::Copy:
        copy();
        return;
    case KeyAction::Cut:
        cut();
        return;
    case KeyAction::Paste:
        paste();
        return;
    case KeyAction::Undo:
        undo();
        return;
    case KeyAction::Redo:
        redo();
        return;
    }

    const std::size_t oldAnchor = editor.anchor();
    editor.moveCaret(target->position, extend);
    s.atLineEnd = target->atLineEnd && editor.caret() == target->position;
    s.goalX.reset();
    s.view.reveal(s.caret());
    caretMoved(caret, oldAnchor);
}

bool AnsiTextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Editing keys belong to the box while it has focus, not to window shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        if (keyCommandFor(*key, state_->mode == LineMode::MultiLine).action != KeyAction::None) {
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
        state_->view.setFont(font());
        state_->goalX.reset();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        viewport()->update();
    }
}

void AnsiTextBox::keyPressEvent(QKeyEvent* event)
{
    const KeyCommand command = keyCommandFor(*event, state_->mode == LineMode::MultiLine);
    if (command.action == KeyAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    runKeyCommand(command, event->text());
}

void AnsiTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty())
        editDone(state_->editor.replaceSelection(bytesFromDisplay(event->commitString()),
                                                 EditKind::Typing));
    event->accept();
}

QVariant AnsiTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const TextBoxState& s = *state_;
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return s.view.caretRect(s.caret()).translated(viewport()->pos()).toAlignedRect();
    case Qt::ImFont:
        return font();
    case Qt::ImHints:
        return static_cast<int>(s.mode == LineMode::MultiLine ? Qt::ImhMultiLine : Qt::ImhNone);
    case Qt::ImSurroundingText:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: {
        // The line the caret is on stands in for the whole text.
        const VisualLine line = s.view.lineHolding(s.caret());
        if (query == Qt::ImSurroundingText)
            return singleLineDisplay(bytes(line.start, line.end));
        const std::size_t at = query == Qt::ImCursorPosition ? s.editor.caret() : s.editor.anchor();
        return static_cast<int>(std::clamp(at, line.start, line.end) - line.start);
    }
    case Qt::ImCurrentSelection:
        if (selectionEnd() - selectionStart() > announcedEditBytes)
            return QString();
        return singleLineDisplay(bytes(selectionStart(), selectionEnd()));
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void AnsiTextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    TextBoxState& s = *state_;
    const std::size_t oldCaret = s.editor.caret();
    const std::size_t oldAnchor = s.editor.anchor();
    const CaretPlace place = s.view.placeAt(event->position());
    s.editor.moveCaret(place.position, event->modifiers().testFlag(Qt::ShiftModifier));
    s.atLineEnd = place.atLineEnd && s.editor.caret() == place.position;
    s.goalX.reset();
    s.dragging = true;
    s.view.reveal(s.caret());
    caretMoved(oldCaret, oldAnchor);
    event->accept();
}

void AnsiTextBox::dragTo(QPoint viewportPoint)
{
    TextBoxState& s = *state_;
    const QRect area = viewport()->rect();
    if (s.mode == LineMode::MultiLine) {
        if (viewportPoint.y() < area.top())
            s.view.scrollLines(-1);
        else if (viewportPoint.y() > area.bottom())
            s.view.scrollLines(1);
    }
    const std::size_t oldCaret = s.editor.caret();
    const std::size_t oldAnchor = s.editor.anchor();
    const QPoint inside(viewportPoint.x(),
                        std::clamp(viewportPoint.y(), area.top(), area.bottom()));
    CaretPlace place = s.view.placeAt(inside);
    if (s.mode == LineMode::SingleLine && viewportPoint.x() < area.left())
        place = {s.editor.previousPosition(s.view.top()), false};
    s.editor.moveCaret(place.position, true);
    s.atLineEnd = place.atLineEnd && s.editor.caret() == place.position;
    s.view.reveal(s.caret());
    caretMoved(oldCaret, oldAnchor);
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
    state_->dragTimer.stop();
    event->accept();
}

void AnsiTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    TextBoxState& s = *state_;
    const std::size_t oldCaret = s.editor.caret();
    const std::size_t oldAnchor = s.editor.anchor();
    const CaretPlace place = s.view.placeAt(event->position());
    const auto [first, second] =
        wordAround(s.editor.pieces(), place.position, s.mode == LineMode::MultiLine);
    s.editor.select(first, second);
    s.atLineEnd = false;
    s.view.reveal(s.caret());
    caretMoved(oldCaret, oldAnchor);
    event->accept();
}

void AnsiTextBox::wheelEvent(QWheelEvent* event)
{
    TextBoxState& s = *state_;
    if (s.mode != LineMode::MultiLine) {
        event->ignore();
        return;
    }
    s.wheelRemainder += event->angleDelta().y();
    const int steps = s.wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    s.wheelRemainder -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0 && s.view.scrollLines(-steps * wheelLinesPerStep) == 0) {
        event->ignore();
        return;
    }
    viewport()->update();
    event->accept();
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
    state_->editor.closeEditRun();
    viewport()->update();
}

void AnsiTextBox::restartBlinking()
{
    TextBoxState& s = *state_;
    s.caretOn = true;
    const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && interval > 0)
        s.blinkTimer.start(interval, this);
    else
        s.blinkTimer.stop();
}

void AnsiTextBox::updateCaretArea()
{
    const QRectF caret = state_->view.caretRect(state_->caret());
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
        dragTo(s.dragPoint);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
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
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add(tr("&Paste"), QKeySequence::Paste,
        clipboard && (clipboard->hasText() || clipboard->hasFormat(ansiBytesMimeType)),
        &AnsiTextBox::paste);
    QAction* remove = menu.addAction(tr("Delete"), this, [this] {
        editDone(state_->editor.replaceSelection({}, EditKind::Other));
    });
    remove->setEnabled(selection);
    menu.addSeparator();
    add(tr("Select &All"), QKeySequence::SelectAll, size() > 0, &AnsiTextBox::selectAll);
    menu.exec(event->globalPos());
}

} // namespace quorvel
