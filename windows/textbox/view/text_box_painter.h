// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text_box_view.h"

#include <QPalette>

class QPainter;

namespace quorvel {

struct TextBoxLook
{
    QPalette palette;
    bool showCaret = false;
    CaretPlace caret;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
};

// Draws the lines in view: ordinary characters in runs placed by the width
// table, TAB as room, control bytes as their pictures, the selection and the caret.
void paintTextBox(QPainter& painter, const TextBoxView& view, const PieceText& text,
                  const TextBoxLook& look);

} // namespace quorvel
