// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace quorvel {

// What a byte counts as where the text box breaks lines, wraps them and
// moves by words. Storage, layout, words, accessibility and the shown text
// all ask here.

// Space and TAB: a wrapped line may break after them, and words end at them.
constexpr bool isBlank(unsigned char byte)
{
    return byte == ' ' || byte == '\t';
}

// CR and LF, the bytes a line break is made of. Every line break of a
// multi-line box ends with LF: a line of text starts after it.
inline constexpr unsigned char carriageReturn = '\r';
inline constexpr unsigned char lineFeed = '\n';

constexpr bool isLineBreakByte(unsigned char byte)
{
    return byte == carriageReturn || byte == lineFeed;
}

// In a multi-line box a line ends at a lone LF or at CR LF; a lone CR is an
// ordinary character. The length of the line break that starts with byte,
// next being the byte after it (or noNextByte at the end of the text): 1 for
// LF, 2 for CR LF, 0 where no line break starts.
inline constexpr int noNextByte = -1;
constexpr std::size_t lineBreakLength(unsigned char byte, int next)
{
    if (byte == lineFeed)
        return 1;
    return byte == carriageReturn && next == lineFeed ? 2 : 0;
}

// Letters, digits and '_' as the box shows the byte: what words are made of.
bool isWordByte(unsigned char byte);

// What a byte counts as when moving and selecting by words.
enum class ByteClass
{
    Word,      // letters, digits and '_' as the box shows them
    Blank,     // space and TAB
    LineBreak, // CR and LF in a multi-line box
    Other,     // punctuation, symbols and controls
};

ByteClass byteClassOf(unsigned char byte, bool multiLine);

} // namespace quorvel
