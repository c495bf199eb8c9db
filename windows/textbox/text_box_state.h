#pragma once

#include "ansi_text_box.h"
#include "text_box_view.h"
#include "text_editor.h"

#include <QBasicTimer>
#include <QPoint>
#include <optional>

namespace quorvel {

// Everything an AnsiTextBox holds besides the widget itself.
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

// Edits larger than this are announced to assistive technology as a change
// of the whole value rather than with their text.
inline constexpr std::size_t announcedEditBytes = 4096;

} // namespace quorvel
