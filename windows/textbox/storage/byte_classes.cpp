// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "byte_classes.h"

#include "display_code_page.h"

#include <array>

namespace quorvel {

bool isWordByte(unsigned char byte)
{
    // Filled on the first call and kept. It asks for the shown character, so which high bytes
    // count as letters follows the display code page.
    static const std::array<bool, 256> wordBytes = [] {
        std::array<bool, 256> word{};
        for (unsigned code = 0; code < 256; ++code) {
            const QChar shown = displayCharFor(static_cast<unsigned char>(code));
            word[code] = shown.isLetterOrNumber() || shown == QLatin1Char('_');
        }
        return word;
    }();
    return wordBytes[byte];
}

ByteClass byteClassOf(unsigned char byte, bool multiLine)
{
    if (isWordByte(byte))
        return ByteClass::Word;
    if (isBlank(byte))
        return ByteClass::Blank;
    // In a single-line box CR and LF show as pictures, so there they fall through to Other like
    // the remaining controls.
    if (multiLine && isLineBreakByte(byte))
        return ByteClass::LineBreak;
    return ByteClass::Other;
}

} // namespace quorvel
