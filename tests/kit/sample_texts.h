// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"

#include <cstddef>
#include <cstdint>

namespace quorvel::testing {

// Every byte value once, from 0 to 255.
AnsiText allByteValues();

// What a sample text looks like.
enum class SampleKind
{
    Lines,       // words in lines of the shape's lengths, each ended by CR LF
    OneLine,     // the same words on one long line without a line break
    CipherBytes, // any byte but CR and LF, as most of a cipher's output is
    OneWord,     // printable characters without a single blank or line break
};

// "lines", "one-line", "cipher-bytes" or "one-word", as the benchmarks' names say it.
const char* sampleKindName(SampleKind kind);

// How long the lines of a sample text are, in characters before their CR LF,
// and the seed of the generator that picks its characters.
struct TextShape
{
    std::size_t shortestLine = 58;
    std::size_t longestLine = 78;
    std::uint64_t seed = 0x9e3779b97f4a7c15ull;
};

// size bytes of a text of the given kind. Words are lower-case letters with
// one letter in sixteen from the upper half (codes 192 to 255), as a document
// in a single-byte code page looks, blanks between them. A text of lines ends
// in CR LF, as a saved text does. The same arguments always give the same text.
AnsiText sampleText(std::size_t size, SampleKind kind, const TextShape& shape = {});

} // namespace quorvel::testing
