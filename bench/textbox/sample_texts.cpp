/*
 * Makes pseudo-random texts of an exact size and keeps them for the life of the process. A request
 * looks in a static map first and generates only on a miss, so later callers share one text.
 */
#include "sample_texts.h"

#include <map>
#include <random>
#include <utility>

namespace quorvel::bench {

namespace {

AnsiText makeSample(SampleKind kind, std::size_t size)
{
    // Seeded from size and kind alone, so every run gets the same text.
    std::mt19937 random(static_cast<unsigned>(size) ^ static_cast<unsigned>(kind));
    AnsiText text;
    text.reserve(size);
    switch (kind) {
    case SampleKind::Lines: {
        std::size_t lineLength = 0;
        while (text.size() < size) {
            // Checked before each word: a line at 68 still takes up to 9 letters and a blank, so
            // full lines hold 69 to 78 bytes before CR LF.
            if (lineLength > 68) {
                text += "\r\n";
                lineLength = 0;
                continue;
            }
            const std::size_t word = 1 + random() % 9;
            for (std::size_t i = 0; i < word; ++i)
                text.push_back(static_cast<char>('a' + random() % 26));
            text.push_back(' ');
            lineLength += word + 1;
        }
        break;
    }
    case SampleKind::CipherBytes:
        while (text.size() < size) {
            const auto byte = static_cast<char>(random() % 256);
            if (byte != '\n' && byte != '\r')
                text.push_back(byte);
        }
        break;
    case SampleKind::OneWordLine:
        while (text.size() < size)
            text.push_back(static_cast<char>('!' + random() % 94));
        break;
    }
    // The last word can overshoot by up to 9 bytes.
    text.resize(size);
    return text;
}

} // namespace

const AnsiText& sampleText(SampleKind kind, std::size_t size)
{
    static std::map<std::pair<SampleKind, std::size_t>, AnsiText> made;
    auto [at, added] = made.try_emplace({kind, size});
    if (added)
        at->second = makeSample(kind, size);
    return at->second;
}

} // namespace quorvel::bench
