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

// CR and LF, the bytes a line break is made of.
constexpr bool isLineBreakByte(unsigned char byte)
{
    return byte == '\r' || byte == '\n';
}

// In a multi-line box a line ends at a lone LF or at CR LF; a lone CR is an
// ordinary character. The length of the line break that starts with byte,
// next being the byte after it (or noNextByte at the end of the text): 1 for
// LF, 2 for CR LF, 0 where no line break starts.
inline constexpr int noNextByte = -1;
constexpr std::size_t lineBreakLength(unsigned char byte, int next)
{
    if (byte == '\n')
        return 1;
    return byte == '\r' && next == '\n' ? 2 : 0;
}

// Letters, digits and '_' as the box shows the byte: what words are made of.
bool isWordByte(unsigned char byte);

} // namespace quorvel
