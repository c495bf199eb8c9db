#include "sample_text.h"

#include <cstdint>

namespace quorvel::bench {
namespace {

// A small fixed-seed generator: the text must be the same in every run.
class Dice
{
  public:
    std::uint32_t roll(std::uint32_t sides)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ % sides);
    }

  private:
    std::uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

char letter(Dice& dice)
{
    // One letter in sixteen is taken from the upper half of the code page.
    if (dice.roll(16) == 0)
        return static_cast<char>(0xc0 + dice.roll(64));
    return static_cast<char>('a' + dice.roll(26));
}

} // namespace

AnsiText sampleText(std::size_t size, LineBreaks breaks)
{
    const bool crLf = breaks == LineBreaks::CrLf && size >= 2;
    // With line breaks the text ends in CR LF, as a saved text does.
    const std::size_t body = crLf ? size - 2 : size;
    AnsiText text;
    text.reserve(size);
    Dice dice;
    std::size_t lineLeft = 20 + dice.roll(81);
    std::size_t wordLeft = 1 + dice.roll(10);
    while (text.size() < body) {
        if (crLf && lineLeft == 0 && body - text.size() >= 2) {
            text.append("\r\n");
            lineLeft = 20 + dice.roll(81);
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
        if (lineLeft > 0)
            --lineLeft;
    }
    if (crLf)
        text.append("\r\n");
    return text;
}

} // namespace quorvel::bench
