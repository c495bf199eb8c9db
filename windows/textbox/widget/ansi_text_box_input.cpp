// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard and input-method input of AnsiTextBox.

#include "ansi_text_box.h"
#include "display_code_page.h"
#include "text_box_announcements.h"
#include "text_box_keys.h"
#include "text_box_state.h"
#include "text_words.h"

#include <QKeyEvent>
#include <algorithm>
#include <limits>

namespace quorvel {

// Turns key presses and committed input-method text into edits and caret moves. keyPressEvent()
// gets a KeyCommand for the key and runKeyCommand() carries it out: edits go to the editor and
// their result to editDone(), while moves choose a target for moveCaret(). Moves by lines or pages
// go through moveVertically(), which walks the view's lines one by one and passes on the x it aims
// for. Input methods are told about the caret's line in place of the whole text.
void AnsiTextBox::moveVertically(int lines, bool extendSelection)
{
    TextBoxState& s = *state_;
    VisualLine line = s.view.lineHolding(s.caret());
    // Uses the x kept from the previous vertical move, if there is one, so a caret that passes
    // through a short line returns to its old column in the next long one.
    const qreal x =
        s.goalX ? *s.goalX : s.view.xOf(line, s.editor.caret(), std::numeric_limits<qreal>::max());
    bool moved = false;
    // Counts towards lines in either direction and stops early at the edge of the text: asked for
    // 5 lines with 2 left below, the caret lands on the second.
    for (int step = 0; step != lines; step += lines > 0 ? 1 : -1) {
        const std::optional<VisualLine> next =
            lines > 0 ? s.view.lineBelow(line) : s.view.lineAbove(line);
        if (!next)
            break;
        line = *next;
        moved = true;
    }
    // Past the first or the last line, the caret goes to the start or the end.
    const CaretPlace place =
        moved ? s.view.placeAtX(line, x) : CaretPlace{lines > 0 ? textSize() : 0, false};
    // Passing x on keeps the goal alive, as caretChanged() would otherwise clear it.
    moveCaret(place, extendSelection, x);
}

namespace {

// The keys that do what the box's own slots do, as the context menu does.
constexpr std::pair<KeyAction, void (AnsiTextBox::*)()> slotActions[] = {
    {KeyAction::SelectAll, &AnsiTextBox::selectAll},
    {KeyAction::Copy, &AnsiTextBox::copy},
    {KeyAction::Cut, &AnsiTextBox::cut},
    {KeyAction::Paste, &AnsiTextBox::paste},
    {KeyAction::Undo, &AnsiTextBox::undo},
    {KeyAction::Redo, &AnsiTextBox::redo},
};

} // namespace

void AnsiTextBox::runKeyCommand(const KeyCommand& command, const QString& typed)
{
    TextBoxState& s = *state_;
    TextEditor& editor = s.editor;
    const bool multiLine = this->multiLine();
    const bool extend = command.extendSelection;
    const std::size_t caret = editor.caret();
    const TextSelection selection = editor.selection();
    // A case that breaks out of the switch must set this, because it is dereferenced at the end;
    // the other cases return when their work is done.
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
        // A selection is removed by itself, without the word beside it; otherwise the bytes from
        // the previous word start up to the caret go.
        editDone(!selection.empty()
                     ? editor.replaceSelection({}, EditKind::Other)
                     : editor.replace(previousWordStart(editor.pieces(), caret, multiLine), caret,
                                      {}, EditKind::Other));
        return;
    case KeyAction::DeleteWordForward:
        editDone(!selection.empty()
                     ? editor.replaceSelection({}, EditKind::Other)
                     : editor.replace(caret, nextWordStart(editor.pieces(), caret, multiLine), {},
                                      EditKind::Other));
        return;
    case KeyAction::MoveLeft:
        // Without extending, a selection collapses to its near edge instead of moving on: with [3,
        // 7) selected and the caret at 7, Left gives 3, not 6.
        target = {!selection.empty() && !extend ? selection.start()
                                                : editor.previousPosition(caret)};
        break;
    case KeyAction::MoveRight:
        target = {!selection.empty() && !extend ? selection.end() : editor.nextPosition(caret)};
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
        // One line less than a page, so that a line stays in sight for orientation: 20 lines give
        // 19. A box showing a single line still moves by 1.
        const int page = std::max(1, s.view.pageLines() - 1);
        const int lines = command.action == KeyAction::MovePageUp ? -page : page;
        // Scrolls by as many lines as the caret is about to move, so the caret keeps its row in
        // the viewport where the text allows it.
        s.view.scrollLines(lines);
        moveVertically(lines, extend);
        return;
    }
    case KeyAction::MoveLineStart:
        // Asks with the caret's side of a wrap point: at position 80, shown at the end of the
        // wrapped line [0, 80), Home goes to 0 and not to 80.
        target = {multiLine ? s.view.lineHolding(s.caret()).start : 0};
        break;
    case KeyAction::MoveLineEnd: {
        if (!multiLine) {
            target = {textSize()};
            break;
        }
        const VisualLine line = s.view.lineHolding(s.caret());
        // A wrapped line ends where the next one starts, so the flag is needed to show the caret
        // on this line. Before a real line break end is unambiguous, and the flag is false.
        target = CaretPlace{line.end, line.wrapped};
        break;
    }
    case KeyAction::MoveTextStart:
        target = {0};
        break;
    case KeyAction::MoveTextEnd:
        target = {textSize()};
        break;
    case KeyAction::SelectAll:
    case KeyAction::Copy:
    case KeyAction::Cut:
    case KeyAction::Paste:
    case KeyAction::Undo:
    case KeyAction::Redo:
        // The slots make their own checks and update the caret themselves, so nothing is left for
        // moveCaret().
        for (const auto& [action, slot] : slotActions)
            if (action == command.action)
                (this->*slot)();
        return;
    }

    moveCaret(*target, extend);
}

void AnsiTextBox::keyPressEvent(QKeyEvent* event)
{
    const KeyCommand command = keyCommandFor(*event, multiLine());
    if (command.action == KeyAction::None) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
    runKeyCommand(command, event->text());
}

void AnsiTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // An event that carries just preedit text leaves the box's text alone.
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
        // caretRect() counts from the viewport, while input methods expect the widget's
        // coordinates, hence the shift.
        return s.view.caretRect(s.caret()).translated(viewport()->pos()).toAlignedRect();
    case Qt::ImFont:
        return font();
    case Qt::ImHints:
        return static_cast<int>(multiLine() ? Qt::ImhMultiLine : Qt::ImhNone);
    case Qt::ImSurroundingText:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: {
        // The line the caret is on stands in for the whole text.
        const VisualLine line = s.view.lineHolding(s.caret());
        if (query == Qt::ImSurroundingText)
            return singleLineDisplay(bytes(line.start, line.end));
        const std::size_t at = query == Qt::ImCursorPosition ? s.editor.caret() : s.editor.anchor();
        // Positions are given relative to the line sent as surrounding text, and those outside it
        // are moved to its nearer end: for the line [100, 180), a caret at 130 gives 30 and an
        // anchor at 10 gives 0.
        return static_cast<int>(std::clamp(at, line.start, line.end) - line.start);
    }
    case Qt::ImCurrentSelection:
        // Checked before bytes() is called, so that a huge selection is not copied just to answer
        // a query.
        if (selectionEnd() - selectionStart() > longestToldText)
            return QString();
        return singleLineDisplay(bytes(selectionStart(), selectionEnd()));
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace quorvel
