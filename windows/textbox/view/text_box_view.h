// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "byte_widths.h"
#include "text_editor.h"
#include "visual_lines.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

// A caret position with the side of a wrap point it shows on: the end of the
// line above (atLineEnd) or the start of the line below.
struct CaretPlace
{
    std::size_t position = 0;
    bool atLineEnd = false;
};

// Which part of a box's text is in view and where each byte shows. A
// multi-line view starts at the line whose start is top and lays out only the
// lines that fit; a single-line view starts at byte top and lays out only the
// bytes that fit. Nothing here ever walks the whole text: finding the line of
// any position wraps a bounded stretch before it (see VisualLines).
class TextBoxView
{
  public:
    TextBoxView(const TextEditor& editor, const QFont& font);

    bool multiLine() const { return editor_.multiLine(); }
    const ByteWidths& widths() const { return *widths_; }
    void setFont(const QFont& font);
    void setViewportSize(QSize size);

    std::size_t top() const { return top_; }
    // The area the text is drawn in, in viewport coordinates.
    QRectF textArea() const;
    qreal lineHeight() const { return widths_->lineHeight(); }
    // Whole lines that fit (at least one).
    int pageLines() const;

    // The lines in view, from the top; a single-line view has one, from top.
    std::vector<VisualLine> linesInView() const;
    VisualLine lineAt(std::size_t start) const;
    VisualLine lineHolding(CaretPlace place) const;
    std::optional<VisualLine> lineBelow(const VisualLine& line) const;
    std::optional<VisualLine> lineAbove(const VisualLine& line) const;

    // Distance from the line's left edge to position, at most limit.
    qreal xOf(const VisualLine& line, std::size_t position, qreal limit) const;
    CaretPlace placeAtX(const VisualLine& line, qreal x) const;
    CaretPlace placeAt(QPointF viewportPoint) const;
    // Where the caret for place is drawn, in viewport coordinates; empty when out of view.
    QRectF caretRect(CaretPlace place) const;

    // Scrolls so that place is in view.
    void reveal(CaretPlace place);
    // Scrolls by whole lines (multi-line); gives how many lines it moved.
    int scrollLines(int lines);
    // The text changed; keeps top on a line start and the view filled.
    void textChanged(const TextChange& change);
    void textReset();

  private:
    void relayout();
    // Keeps top on a line start and leaves no empty room below the text while
    // there are lines above.
    void keepViewFilled();
    bool canScrollDown() const;
    std::size_t backOff(std::size_t position, qreal room) const;

    const TextEditor& editor_;
    std::unique_ptr<ByteWidths> widths_;
    VisualLines lines_;
    QSize viewport_;
    std::size_t top_ = 0;
};

} // namespace quorvel
