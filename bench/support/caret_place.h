#pragma once

#include <cstddef>

namespace quorvel::bench {

// Where in a large text a keystroke case puts the caret.
enum class CaretPlace
{
    Start,
    Middle,
    End,
};

// "start", "middle" or "end".
const char* caretPlaceName(CaretPlace place);

// The caret position of place in a text of textSize bytes.
std::size_t caretOffset(CaretPlace place, std::size_t textSize);

} // namespace quorvel::bench
