// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box's mapping between bytes and shown characters. Any bytes shown
// and read back are the same bytes (a multi-line box writes every line break
// as CR LF); any shown text, however odd its UTF-16, maps to bytes without
// fault, one byte per character.
// The input is read twice: as bytes, and as UTF-16 code units.

#include "display_code_page.h"
#include "fuzz_check.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using quorvel::AnsiText;

constexpr char16_t tabPicture = 0x2409;
constexpr char16_t lineFeedPicture = 0x240A;

// The bytes with every LF that does not follow a CR turned into CR LF.
AnsiText withCrLfBreaks(const AnsiText& bytes)
{
    AnsiText result;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            result.push_back('\r');
        result.push_back(bytes[i]);
    }
    return result;
}

bool everyLineFeedFollowsCarriageReturn(const AnsiText& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
    }
    return true;
}

qsizetype characterCount(QStringView shown)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < shown.size(); ++i, ++count) {
        if (shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

void checkBytesRoundTrip(const AnsiText& bytes)
{
    const QString single = quorvel::singleLineDisplay(bytes);
    FUZZ_CHECK(single.size() == static_cast<qsizetype>(bytes.size()));
    FUZZ_CHECK(quorvel::bytesFromDisplay(single) == bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        FUZZ_CHECK(single[static_cast<qsizetype>(i)] == quorvel::displayCharFor(byte));
        FUZZ_CHECK(quorvel::byteFor(quorvel::displayCharFor(byte)) == byte);
    }

    const QString multi = quorvel::multiLineDisplay(bytes);
    FUZZ_CHECK(quorvel::bytesFromMultiLineDisplay(multi) == withCrLfBreaks(bytes));
}

void checkShownText(QStringView shown)
{
    const AnsiText single = quorvel::bytesFromDisplay(shown);
    FUZZ_CHECK(static_cast<qsizetype>(single.size()) == characterCount(shown));
    // What the bytes show as reads back as the same bytes.
    FUZZ_CHECK(quorvel::bytesFromDisplay(quorvel::singleLineDisplay(single)) == single);

    // Every line break of a multi-line text becomes CR LF; a lone LF can only
    // come from its control picture, which stands for the byte itself.
    const AnsiText multi = quorvel::bytesFromMultiLineDisplay(shown);
    if (!shown.contains(QChar(lineFeedPicture)))
        FUZZ_CHECK(everyLineFeedFollowsCarriageReturn(multi));
    FUZZ_CHECK(quorvel::bytesFromMultiLineDisplay(quorvel::multiLineDisplay(multi)) ==
               withCrLfBreaks(multi));

    // A character that stands for a byte is that byte's own character. The
    // exceptions: raw CR and LF, whose bytes show as pictures; the TAB
    // picture, whose byte shows as a raw TAB; and characters outside the
    // table, which give '?'.
    for (const QChar c : shown) {
        const unsigned char byte = quorvel::byteFor(c);
        const bool exception =
            byte == '?' || c == QChar(u'\r') || c == QChar(u'\n') || c == QChar(tabPicture);
        FUZZ_CHECK(exception || quorvel::displayCharFor(byte) == c);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkBytesRoundTrip(AnsiText(reinterpret_cast<const char*>(data), size));

    std::vector<char16_t> units(size / 2);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    checkShownText(QStringView(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
