/*
 * Turns a caret place into its name for display and its offset in a text; End is handled after
 * each switch, so both functions return on every path.
 */
#include "caret_place.h"

namespace quorvel::bench {

const char* caretPlaceName(CaretPlace place)
{
    switch (place) {
    case CaretPlace::Start:
        return "start";
    case CaretPlace::Middle:
        return "middle";
    case CaretPlace::End:
        break;
    }
    return "end";
}

std::size_t caretOffset(CaretPlace place, std::size_t textSize)
{
    switch (place) {
    case CaretPlace::Start:
        return 0;
    case CaretPlace::Middle:
        // Rounds down: a text of 7 bytes gives 3.
        return textSize / 2;
    case CaretPlace::End:
        break;
    }
    return textSize;
}

} // namespace quorvel::bench
