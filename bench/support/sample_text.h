#pragma once

#include "ansi_text.h"

#include <cstddef>
#include <cstdint>

namespace quorvel::bench {

enum class LineBreaks
{
    CrLf, // lines of the shape's lengths, each ended by CR LF
    None, // one long line without any line break, as cipher output is
};

// "lines" or "one-line", as the benchmarks' names say it.
const char* lineBreaksName(LineBreaks breaks);

// How long the lines of a sample text are, in characters before their CR LF,
// and the seed of the generator that picks its letters.
struct TextShape
{
    std::size_t shortestLine;
    std::size_t longestLine;
    std::uint64_t seed;
};

// size bytes of text that looks like a document in a single-byte code page:
// words of lower-case letters with one letter in sixteen from the upper half
// (codes 192 to 255), blanks between words. The same arguments always give
// the same text.
AnsiText sampleText(std::size_t size, LineBreaks breaks, const TextShape& shape);

} // namespace quorvel::bench
