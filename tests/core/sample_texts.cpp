/*
 * Builds a text in which each character's code equals its position.
 */
#include "sample_texts.h"

namespace quorvel::testing {

AnsiText allByteValues()
{
    AnsiText text;
    for (int code = 0; code < 256; ++code)
        text.push_back(static_cast<char>(code));
    return text;
}

} // namespace quorvel::testing
