// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_box_painter.h"

#include "control_picture.h"
#include "display_code_page.h"

#include <QPainter>
#include <utility>

namespace quorvel {

namespace {

// Collects consecutive ordinary characters of one look and draws them with a
// single drawText call at the position the width table gives.
class RunPainter
{
  public:
    // Serves one line, since the baseline is fixed here; the painter and the widths are held by
    // reference and have to outlive it.
    RunPainter(QPainter& painter, const ByteWidths& widths, qreal baseline)
        : painter_(painter), widths_(widths), baseline_(baseline)
    {}

    // Takes x from the first character of a run and ignores it for the rest, which follow by the
    // font's own advances, so a caller that leaves a gap has to flush first.
    void add(QChar shown, qreal x, const QColor& color)
    {
        if (!run_.isEmpty() && color != color_)
            flush();
        if (run_.isEmpty()) {
            runX_ = x;
            color_ = color;
        }
        run_.append(shown);
    }

    // Sets pen and font each time because paintLine changes both for pictures. No destructor calls
    // this, so a line's last run needs an explicit flush.
    void flush()
    {
        if (run_.isEmpty())
            return;
        painter_.setPen(color_);
        painter_.setFont(widths_.textFont());
        painter_.drawText(QPointF(runX_, baseline_), run_);
        run_.clear();
    }

  private:
    QPainter& painter_;
    const ByteWidths& widths_;
    qreal baseline_;
    QString run_;
    qreal runX_ = 0;
    QColor color_;
};

// The selected part of a line as an x range from the line's left edge; a
// selected line break adds a blank's width after the line.
std::pair<qreal, qreal> selectedRange(const TextBoxView& view, const TextBoxLook& look,
                                      const VisualLine& line, qreal limit)
{
    // The last test is > and not >=, so that a selection beginning at the line's end still takes
    // in its line break: with end 5 and next 6, selecting [5, 6) starts as an empty range that the
    // blank's width then widens.
    if (look.selectionStart >= look.selectionEnd || look.selectionEnd <= line.start ||
        look.selectionStart > line.end)
        return {0, 0};
    const qreal from = view.xOf(line, std::max(look.selectionStart, line.start), limit);
    qreal to = view.xOf(line, std::min(look.selectionEnd, line.end), limit);
    if (!line.wrapped && !line.last && look.selectionEnd > line.end)
        to += view.widths().of(' ');
    return {from, std::min(to, limit)};
}

// Fills the selection first, as it would cover the text, then steps x by the width table, the same
// sums xOf makes, so that characters, selection and caret agree.
void paintLine(QPainter& painter, const TextBoxView& view, const PieceText& text,
               const TextBoxLook& look, const VisualLine& line, QRectF row)
{
    const ByteWidths& widths = view.widths();
    const QColor textColor = look.palette.color(QPalette::Text);
    const QColor selectedColor = look.palette.color(QPalette::HighlightedText);

    // The extra pixel lets a selection that runs on past the row fill up to the widened clip.
    const auto [selectedFrom, selectedTo] = selectedRange(view, look, line, row.width() + 1);
    if (selectedTo > selectedFrom)
        painter.fillRect(
            QRectF(row.left() + selectedFrom, row.top(), selectedTo - selectedFrom, row.height()),
            look.palette.color(QPalette::Highlight));

    RunPainter runs(painter, widths, row.top() + widths.ascent());
    qreal x = row.left();
    const qreal right = row.right();
    std::size_t at = line.start;
    while (at < line.end && x < right) {
        std::string_view span = text.spanAt(at);
        span = span.substr(0, std::min(span.size(), line.end - at));
        for (const char c : span) {
            if (x >= right)
                break;
            const auto byte = static_cast<unsigned char>(c);
            const bool selected = at >= look.selectionStart && at < look.selectionEnd;
            const QColor& color = selected ? selectedColor : textColor;
            if (widths.drawsAsText(byte)) {
                runs.add(displayCharFor(byte), x, color);
            } else if (byte != '\t') {
                // Has to come before the pen and font below are set, since flushing sets its own.
                runs.flush();
                painter.setPen(color);
                painter.setFont(widths.pictureFont());
                drawControlPicture(painter, QRectF(x, row.top(), widths.of(byte), row.height()),
                                   widths.pictureLabel(byte));
            } else {
                // A TAB draws nothing but ends the run: with "a" 7 wide and a TAB of 40, the next
                // character starts a run at 47 instead of being drawn at 7.
                runs.flush();
            }
            x += widths.of(byte);
            ++at;
        }
    }
    runs.flush();
}

} // namespace

void paintTextBox(QPainter& painter, const TextBoxView& view, const PieceText& text,
                  const TextBoxLook& look)
{
    const QRectF area = view.textArea();
    painter.save();
    // Cuts off the last row where it is only partly in view, and characters that start inside the
    // right edge but end beyond it.
    painter.setClipRect(area.adjusted(-1, 0, 1, 0));
    qreal top = area.top();
    for (const VisualLine& line : view.linesInView()) {
        paintLine(painter, view, text, look, line,
                  QRectF(area.left(), top, area.width(), view.lineHeight()));
        top += view.lineHeight();
    }
    if (look.showCaret) {
        const QRectF caret = view.caretRect(look.caret);
        if (!caret.isEmpty())
            painter.fillRect(caret, look.palette.color(QPalette::Text));
    }
    painter.restore();
}

} // namespace quorvel
