// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "text_buffer.h"
#include "text_spans.h"

#include <QAbstractScrollArea>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace quorvel {

class TextBoxState;
struct CaretPlace;
struct KeyCommand;
struct TextChange;
struct TextSelection;
enum class CaretTelling;

// A text box that holds an AnsiText itself and shows every byte as its own
// character. The text it gives back is exactly what was put in, until the
// user edits it; edits map back byte for byte.
class AnsiTextBox : public QAbstractScrollArea
{
    Q_OBJECT

  public:
    enum class LineMode
    {
        SingleLine, // everything on one line, scrolled sideways with the caret
        MultiLine,  // CR LF and lone LF break lines; long lines wrap at the width
    };

    explicit AnsiTextBox(LineMode mode, QWidget* parent = nullptr);
    ~AnsiTextBox() override;

    LineMode lineMode() const;

    // The bytes stay valid until the text changes. An edited text is built
    // whole for this and kept; spans() reads it where it lies instead.
    std::string_view text() const;
    // The text in the spans the box holds it in, never copied; valid until
    // the text changes.
    TextSpans spans() const;
    // Replaces the whole text, which the box keeps; emits textChanged() only
    // when it differs.
    void setText(TextBuffer text);
    // Empties the box as setText() does and hands back the buffer its text
    // was set in, for the next text to be written into.
    TextBuffer takeText();
    // The room of that buffer.
    std::size_t bufferRoom() const;

    // The length of the text in bytes (not the widget's size: see QWidget::size()).
    // Positions count bytes from 0 to size(); a position lies before its byte.
    std::size_t textSize() const;
    // The bytes in [from, to), read without building the whole text.
    AnsiText bytes(std::size_t from, std::size_t to) const;
    // The same bytes as assistive technology is told them (accessible_text.h).
    QString accessibleText(std::size_t from, std::size_t to) const;

    std::size_t caretPosition() const;
    // Moves the caret, drops the selection and scrolls the caret into view.
    void setCaretPosition(std::size_t position);
    // Selects from anchor to caret (either order) and puts the caret at caret.
    void setSelection(std::size_t anchor, std::size_t caret);
    bool hasSelection() const;
    std::size_t selectionStart() const;
    std::size_t selectionEnd() const;

    // Replaces [from, to) with bytes as a user edit (undoable, emits textChanged()).
    void replace(std::size_t from, std::size_t to, const AnsiText& bytes);
    // Scrolls so that position is in view, leaving caret and selection.
    void scrollToPosition(std::size_t position);

    // The box around the character at position, in viewport coordinates; an
    // empty rectangle when that position is not in view.
    QRect characterRect(std::size_t position) const;
    // The caret position nearest to a viewport point (within the lines in view).
    std::size_t positionAt(QPoint viewportPoint) const;

    // The word holding position as double-click, Ctrl+arrows and the word
    // deletes see words (text_words.h), as [first, second).
    std::pair<std::size_t, std::size_t> wordAround(std::size_t position) const;
    // The line holding position as Home, End and the arrow keys see lines:
    // in a multi-line box the line as shown, wrapped or ended by its line
    // break (which it includes); in a single-line box the whole text.
    std::pair<std::size_t, std::size_t> lineAround(std::size_t position) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

  public slots:
    void selectAll();
    void copy();
    void cut();
    void paste();
    void undo();
    void redo();

  signals:
    void textChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    bool multiLine() const;
    // Puts the anchor at anchor and the caret at caret (on the side of a wrap
    // point it names), with goalX as the column that moving up and down aims for.
    void placeCaret(std::size_t anchor, CaretPlace caret, std::optional<qreal> goalX = {});
    // Moves the caret to caret; a selection is extended from where its anchor is.
    void moveCaret(CaretPlace caret, bool extendSelection, std::optional<qreal> goalX = {});
    // The one way an edit lands on the screen and reaches assistive technology.
    void editDone(const std::optional<TextChange>& change);
    // What a new text (or none) in place of the old one shows and tells,
    // the selection having been before and removed being what
    // textToBeReplaced() gave for the old text.
    void textReset(TextSelection before, bool changed, const QString& removed);
    // The one way every change of the caret and the selection (from before)
    // reaches the screen and assistive technology, whether a move, an edit
    // or a new text made it: keeps the side of a wrap point asked for where
    // the caret went as asked, keeps goalX, scrolls the caret into view,
    // shows it and tells assistive technology as telling says.
    void caretChanged(TextSelection before, CaretPlace asked, std::optional<qreal> goalX,
                      CaretTelling telling);
    void runKeyCommand(const KeyCommand& command, const QString& typed);
    void moveVertically(int lines, bool extendSelection);
    void dragTo(QPoint viewportPoint);
    void restartBlinking();
    void updateCaretArea();
    void paintFocusFrame();

    std::unique_ptr<TextBoxState> state_;
};

} // namespace quorvel
