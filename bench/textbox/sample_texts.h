#pragma once

#include "ansi_text.h"

#include <cstddef>

namespace quorvel::bench {

enum class SampleKind
{
    Lines,       // readable words in lines of about 70 bytes ending in CR LF
    CipherBytes, // every byte value but LF and CR, as a cipher's output mostly is
    OneWordLine, // one line without a single blank
};

// A sample of exactly size bytes; made once per kind and size, then kept.
const AnsiText& sampleText(SampleKind kind, std::size_t size);

} // namespace quorvel::bench
