// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text_box.h"
#include "sample_texts.h"

#include <string>

namespace quorvel::bench {

// A kind of text in a kind of box, as the cases name them: "multi/lines".
struct BoxText
{
    testing::SampleKind kind;
    AnsiTextBox::LineMode mode;

    std::string name() const
    {
        return std::string(mode == AnsiTextBox::LineMode::MultiLine ? "multi/" : "single/") +
               testing::sampleKindName(kind);
    }
};

// The multi-line box with many lines, with words on one line (a file without
// line breaks), and with a cipher's output (no line breaks, hardly a blank);
// the single-line box with a cipher's output, the only text it is given.
inline constexpr BoxText kBoxTexts[] = {
    {testing::SampleKind::Lines, AnsiTextBox::LineMode::MultiLine},
    {testing::SampleKind::OneLine, AnsiTextBox::LineMode::MultiLine},
    {testing::SampleKind::CipherBytes, AnsiTextBox::LineMode::MultiLine},
    {testing::SampleKind::CipherBytes, AnsiTextBox::LineMode::SingleLine},
};

} // namespace quorvel::bench
