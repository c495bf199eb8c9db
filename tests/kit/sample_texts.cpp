// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sample_texts.h"

namespace quorvel::testing {
namespace {

// A small fixed-seed generator: the text must be the same in every run.
class Dice
{
  public:
    // A state of 0 would stay 0 through every shift and xor, so seed 0 becomes 1 and both give the
    // same rolls.
    explicit Dice(std::uint64_t seed) : state_(seed == 0 ? 1 : seed) {}

    std::uint32_t roll(std::uint32_t sides)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // The result lies in 0 to sides - 1, so sides must not be 0.
        return static_cast<std::uint32_t>(state_ % sides);
    }

  private:
    std::uint64_t state_;
};

char letter(Dice& dice)
{
    // About one letter in 16 comes from 0xc0 to 0xff, the others from a to z.
    if (dice.roll(16) == 0)
        return static_cast<char>(0xc0 + dice.roll(64));
    return static_cast<char>('a' + dice.roll(26));
}

AnsiText words(std::size_t size, bool lines, const TextShape& shape)
{
    // The last line end is set aside first, so that the text has exactly size bytes: for 10, a
    // body of 8 and CR LF. A size below 2 has no room for one.
    const bool crLf = lines && size >= 2;
    const std::size_t body = crLf ? size - 2 : size;
    AnsiText text;
    text.reserve(size);
    Dice dice(shape.seed);
    // longestLine must not be below shortestLine; when they are equal, the one side always rolls
    // 0.
    const auto lineSides = static_cast<std::uint32_t>(shape.longestLine - shape.shortestLine + 1);
    const auto nextLineLength = [&] { return shape.shortestLine + dice.roll(lineSides); };
    std::size_t lineLeft = nextLineLength();
    std::size_t wordLeft = 1 + dice.roll(10);
    while (text.size() < body) {
        // With a single byte of the body left, CR LF would overrun it, so the line runs one byte
        // longer instead.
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
        // Stops at 0, as the unsigned count would wrap; a text without line ends gets there and
        // goes on.
        if (lineLeft > 0)
            --lineLeft;
    }
    if (crLf)
        text.append("\r\n");
    return text;
}

template <typename Pick> AnsiText picked(std::size_t size, std::uint64_t seed, Pick&& pick)
{
    AnsiText text;
    text.reserve(size);
    Dice dice(seed);
    while (text.size() < size) {
        const char c = pick(dice);
        // A line end is dropped and another byte drawn, so the text still reaches the full size
        // and stays one line.
        if (c != '\r' && c != '\n')
            text.push_back(c);
    }
    return text;
}

} // namespace

AnsiText allByteValues()
{
    AnsiText text;
    for (int code = 0; code < 256; ++code)
        text.push_back(static_cast<char>(code));
    return text;
}

const char* sampleKindName(SampleKind kind)
{
    switch (kind) {
    case SampleKind::Lines:
        return "lines";
    case SampleKind::OneLine:
        return "one-line";
    case SampleKind::CipherBytes:
        return "cipher-bytes";
    case SampleKind::OneWord:
        break;
    }
    return "one-word";
}

AnsiText sampleText(std::size_t size, SampleKind kind, const TextShape& shape)
{
    switch (kind) {
    case SampleKind::Lines:
    case SampleKind::OneLine:
        return words(size, kind == SampleKind::Lines, shape);
    case SampleKind::CipherBytes:
        return picked(size, shape.seed,
                      [](Dice& dice) { return static_cast<char>(dice.roll(256)); });
    case SampleKind::OneWord:
        break;
    }
    // Gives '!' to '~', which leaves out the space, so no word ends early.
    return picked(size, shape.seed,
                  [](Dice& dice) { return static_cast<char>('!' + dice.roll(94)); });
}

} // namespace quorvel::testing
