// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text_box.h"
#include "sample_texts.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace quorvel::testing {

// A shown window holding a multi-line and a single-line box of the sizes the
// program's windows give them, the multi-line one focused.
class BoxFixture : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Gives the box the keyboard focus, as a click or Tab would.
    void focus(AnsiTextBox* box);
    // Types characters as key presses carrying that text (also outside Latin-1).
    void type(AnsiTextBox* box, const QString& characters);
    void press(AnsiTextBox* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks the character at position, on its left half.
    void clickAt(AnsiTextBox* box, std::size_t position,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QPoint pointOf(AnsiTextBox* box, std::size_t position) const;

    std::unique_ptr<QWidget> window;
    AnsiTextBox* multi = nullptr;
    AnsiTextBox* single = nullptr;
};

} // namespace quorvel::testing
