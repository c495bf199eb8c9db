// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cipher_controls.h"
#include "free_after_paint.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quorvel {

class AnsiTextBox;

// The widgets of one working window as the cipher and the text files reach
// them. Each box's bytes are kept here or in the box itself, never read back
// through what a Qt widget shows.
class WindowControls : public CipherControls
{
  public:
    struct Widgets
    {
        QWidget* window;
        QLineEdit* password;
        AnsiTextBox* before;
        AnsiTextBox* after;
        QPushButton* run;
        QProgressBar* progress;
    };

    explicit WindowControls(const Widgets& widgets);

    TextSpans text(CipherBox box) const override;
    void setText(CipherBox box, TextBuffer text) override;
    std::size_t bufferRoom(CipherBox box) const override;
    TextBuffer takeText(CipherBox box) override;
    void freeWhenShown(TextBuffer bytes) override;
    void setRunEnabled(bool enabled) override;
    void setProgressMaximum(std::int64_t maximum) override;
    void setProgressValue(std::int64_t value) override;
    void showMessage(const std::string& message) override;

  private:
    void passwordEdited();
    // txtBEfore or txtAfter.
    AnsiTextBox* textBox(CipherBox box) const;

    Widgets widgets_;
    AnsiText password_;
    FreeAfterPaint* freeing_;
    // QProgressBar counts in int: longer texts are counted in units of 2^shift.
    int progressShift_ = 0;
    std::int64_t progressMaximum_ = 100;
    std::int64_t progressShown_ = 0; // the value the bar last showed
};

} // namespace quorvel
