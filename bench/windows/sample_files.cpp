/*
 * Makes repeatable sample texts and keeps them as files in a temporary folder of its own. A
 * request for a size and kind of line break is answered from the map when it was met before;
 * otherwise the text is built in memory, written and remembered. The text comes from one seeded
 * generator, so the order of its rolls is part of the result: an added or moved roll changes the
 * bytes that follow.
 */
#include "sample_files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace quorvel::bench {
namespace {

// A small fixed-seed generator: every run must see the same text.
class Dice
{
  public:
    std::uint32_t roll(std::uint32_t sides)
    {
        // An xorshift step: a state of zero would stay zero for good, so the seed must not be
        // zero.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ % sides);
    }

  private:
    std::uint64_t state_ = 0x2545f4914f6cdd1dull;
};

char letter(Dice& dice)
{
    // Rolls 0 to 63 on top of 0xc0 give the codes 192 to 255.
    if (dice.roll(16) == 0)
        return static_cast<char>(0xc0 + dice.roll(64));
    return static_cast<char>('a' + dice.roll(26));
}

std::filesystem::path makeFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern holds the real folder name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder: " +
                                 std::string(std::strerror(errno)));
    return pattern;
}

} // namespace

const char* lineBreaksName(LineBreaks breaks)
{
    return breaks == LineBreaks::CrLf ? "lines" : "one-line";
}

AnsiText sampleText(std::size_t size, LineBreaks breaks)
{
    // With line breaks the text ends in CR LF, as a saved text does.
    const bool crLf = breaks == LineBreaks::CrLf && size >= 2;
    // Leaves room for the closing CR LF: for 1000 bytes the loop fills 998. A size under 2 has no
    // room for one and is filled without it.
    const std::size_t body = crLf ? size - 2 : size;
    AnsiText text;
    text.reserve(size);
    Dice dice;
    // Gives 58 to 78 bytes, which the CR LF brings to 60 to 80.
    const auto nextLineLength = [&dice] { return std::size_t{58} + dice.roll(21); };
    std::size_t lineLeft = nextLineLength();
    std::size_t wordLeft = 1 + dice.roll(10);
    while (text.size() < body) {
        // With a single byte left a CR LF would overrun the size, so the line takes one more byte
        // instead.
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
        // Stays at zero in a text without line breaks, where the count would otherwise wrap.
        if (lineLeft > 0)
            --lineLeft;
    }
    if (crLf)
        text.append("\r\n");
    return text;
}

SampleFiles::SampleFiles() : folder_(makeFolder()) {}

SampleFiles::~SampleFiles()
{
    // A destructor must not throw, so a folder that can't be removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path SampleFiles::file(std::size_t size, LineBreaks breaks)
{
    const auto key = std::make_pair(size, breaks);
    if (const auto found = files_.find(key); found != files_.end())
        return found->second;
    const std::filesystem::path path =
        folder_ / ("sample-" + std::to_string(size) + "-" + lineBreaksName(breaks) + ".txt");
    const AnsiText text = sampleText(size, breaks);
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closed before the check, because the last buffered bytes are written here and may fail. The
    // path is remembered only after that, so a failed file is written again when next asked for.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    files_.emplace(key, path);
    return path;
}

std::filesystem::path SampleFiles::scratchPath(const std::string& name) const
{
    return folder_ / name;
}

} // namespace quorvel::bench
