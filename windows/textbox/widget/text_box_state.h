// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text_box_view.h"
#include "text_editor.h"

#include <QBasicTimer>
#include <QPoint>
#include <optional>

namespace quorvel {

// Everything an AnsiTextBox holds besides the widget itself. The line mode is
// the editor's.
class TextBoxState
{
  public:
    TextBoxState(bool multiLine, const QFont& font) : editor(multiLine), view(editor, font) {}

    CaretPlace caret() const { return {editor.caret(), atLineEnd}; }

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

} // namespace quorvel
