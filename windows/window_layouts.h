// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <span>
#include <string_view>

namespace quorvel {

// Where a control stands, in twips: left and top within its parent (a
// button within its frame), width and height.
struct ControlPlace
{
    std::string_view name;
    int left, top, width, height;
};

// A separator line, one pixel high, from (left, top) to (right, top) in twips.
struct LinePlace
{
    std::string_view name;
    int left, right, top;
};

// The layout of a window: its client size and the place of every control.
struct WindowLayout
{
    int width, height; // twips
    std::span<const ControlPlace> controls;
    std::span<const LinePlace> lines;

    QSize size() const;
    // The control's place in pixels; aborts for a name the layout lacks,
    // which is a mistake in the program, not in its input.
    QRect rectOf(std::string_view name) const;
    QRect lineRectOf(std::string_view name) const;
};

// Form1.
extern const WindowLayout mainWindowLayout;
// Form2 and Form3, which have the same controls in the same places.
extern const WindowLayout cipherWindowLayout;

} // namespace quorvel
