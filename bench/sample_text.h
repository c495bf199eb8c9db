#pragma once

#include "ansi_text.h"

#include <cstddef>
#include <filesystem>

namespace quorvel::bench {

enum class LineBreaks
{
    CrLf, // lines of 20 to 100 characters, each ended by CR LF
    None, // one long line without any line break
};

// size bytes of text that looks like a document in a single-byte code page:
// words of letters with some accented letters (codes 128 to 255) between
// them. The same size and line breaks always give the same text.
AnsiText sampleText(std::size_t size, LineBreaks breaks);

} // namespace quorvel::bench
