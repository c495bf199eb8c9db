/*
 * Makes repeatable sample text one character at a time. sampleText() draws line lengths, word
 * lengths and letters from a single Dice, so the order of the rolls is part of the result: one
 * roll added or moved changes all the text after it. Two countdowns, for the line and for the
 * word, decide whether a line break, a blank or a letter comes next.
 */
#include "sample_text.h"

namespace quorvel::bench {
namespace {

// A small fixed-seed generator: the text must be the same in every run.
class Dice
{
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint32_t roll(std::uint32_t sides)
    {
        // The three shifts turn a state of 0 into 0 again, so the seed must not be 0 or every roll
        // gives 0.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ % sides);
    }

  private:
    std::uint64_t state_;
};

char letter(Dice& dice)
{
    if (dice.roll(16) == 0)
        return static_cast<char>(0xc0 + dice.roll(64));
    return static_cast<char>('a' + dice.roll(26));
}

} // namespace

const char* lineBreaksName(LineBreaks breaks)
{
    return breaks == LineBreaks::CrLf ? "lines" : "one-line";
}

AnsiText sampleText(std::size_t size, LineBreaks breaks, const TextShape& shape)
{
    // Below two bytes there is no room for CR LF, and size - 2 would wrap around.
    const bool crLf = breaks == LineBreaks::CrLf && size >= 2;
    // With line breaks the text ends in CR LF, as a saved text does.
    const std::size_t body = crLf ? size - 2 : size;
    AnsiText text;
    text.reserve(size);
    Dice dice(shape.seed);
    // Both ends count: lengths from 60 to 100 give 41 sides, and rolls of 0 to 40 are added to 60.
    const auto lineSides = static_cast<std::uint32_t>(shape.longestLine - shape.shortestLine + 1);
    const auto nextLineLength = [&] { return shape.shortestLine + dice.roll(lineSides); };
    std::size_t lineLeft = nextLineLength();
    std::size_t wordLeft = 1 + dice.roll(10);
    while (text.size() < body) {
        // A break needs two bytes. If the body has just one left, a letter or blank fills it and
        // the size stays exact.
        if (crLf && lineLeft == 0 && body - text.size() >= 2) {
            text.append("\r\n");
            lineLeft = nextLineLength();
            wordLeft = 1 + dice.roll(10);
            continue;
        }
        if (wordLeft == 0) {
            text.push_back(' ');
            wordLeft = 1 + dice.roll(10);
        } else {
            text.push_back(letter(dice));
            --wordLeft;
        }
        // Text without breaks lets this run down to 0 and stay there, as the count is unsigned.
        if (lineLeft > 0)
            --lineLeft;
    }
    if (crLf)
        text.append("\r\n");
    return text;
}

} // namespace quorvel::bench
