// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_moves.h"

#include <QTest>

namespace quorvel::bench {

std::vector<BoxMove> movesFor(AnsiTextBox::LineMode mode)
{
    const bool multiLine = mode == AnsiTextBox::LineMode::MultiLine;
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return BoxInput::press(k, modifiers);
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    // Clicks land on the third of six rows of a multi-line box and back on
    // the first; in a single-line box, halfway and a quarter along.
    const qreal clickY = multiLine ? 0.45 : 0.5;
    const qreal backY = multiLine ? 0.1 : 0.5;

    // Each entry gives the timed input, the input that undoes it and the starting place. Backspace
    // removes the typed x again, so the text keeps its size over the repetitions.
    std::vector<BoxMove> moves = {
        {"Ctrl+End", key(Qt::Key_End, ctrl), key(Qt::Key_Home, ctrl), MoveStart::TextStart},
        {"Ctrl+Home", key(Qt::Key_Home, ctrl), key(Qt::Key_End, ctrl), MoveStart::TextEnd},
        {"Shift+Ctrl+End", key(Qt::Key_End, shiftCtrl), key(Qt::Key_Home, ctrl),
         MoveStart::TextStart},
        {"End", key(Qt::Key_End), key(Qt::Key_Home), MoveStart::FarDown, true},
        {"Ctrl+Right", key(Qt::Key_Right, ctrl), key(Qt::Key_Left, ctrl), MoveStart::FarDown},
        {"typed key", BoxInput::type("x"), key(Qt::Key_Backspace), MoveStart::FarDown},
        {multiLine ? "click far down" : "click far along", BoxInput::clickAt(0.5, clickY),
         BoxInput::clickAt(0.25, backY), MoveStart::FarDown},
    };
    if (multiLine) {
        const std::vector<BoxMove> vertical = {
            {"Page Down", key(Qt::Key_PageDown), key(Qt::Key_PageUp), MoveStart::FarDown},
            {"Page Up", key(Qt::Key_PageUp), key(Qt::Key_PageDown), MoveStart::FarDown},
            {"Down", key(Qt::Key_Down), key(Qt::Key_Up), MoveStart::FarDown},
        };
        // Index 3 puts the vertical moves after Shift+Ctrl+End and before End.
        moves.insert(moves.begin() + 3, vertical.begin(), vertical.end());
    }
    return moves;
}

void deliver(AnsiTextBox& box, const BoxInput& input)
{
    if (input.click) {
        QWidget* viewport = box.viewport();
        // The fractions are scaled to pixels and rounded down: 0.25 of a width of 401 gives 100. A
        // fraction of 1 would land just outside the viewport.
        const QPoint at(static_cast<int>(input.at.x() * viewport->width()),
                        static_cast<int>(input.at.y() * viewport->height()));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    // A typed input carries no usable key, so its character is sent instead, and only the first
    // one. Keys go to the box itself, clicks to its viewport.
    if (*input.typed != '\0')
        QTest::keyClick(&box, *input.typed, input.modifiers);
    else
        QTest::keyClick(&box, input.key, input.modifiers);
}

std::size_t farDownPosition(std::size_t size)
{
    // Under 4 bytes size / 4 is 0 and subtracting 1 would wrap around to a huge position, so the
    // end of the text is used. 10 MiB gives 2621440 * 3 - 1 = 7864319.
    return size < 4 ? size : size / 4 * 3 - 1;
}

std::size_t startPosition(MoveStart start, std::size_t size)
{
    switch (start) {
    case MoveStart::TextStart:
        return 0;
    case MoveStart::FarDown:
        return farDownPosition(size);
    case MoveStart::TextEnd:
        // The end shares the return below the switch, which also gives the function a result for a
        // value outside the enumeration.
        break;
    }
    return size;
}

} // namespace quorvel::bench
