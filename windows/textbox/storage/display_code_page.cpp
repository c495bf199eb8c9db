// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_code_page.h"

#include "byte_classes.h"

#include <algorithm>
#include <array>
#include <set>

namespace quorvel {

namespace {

constexpr char16_t controlPictures = 0x2400;
constexpr char16_t deletePicture = 0x2421;
constexpr char16_t firstHighControl = 0x0080;
constexpr char16_t firstPrivateUse = 0xE000;
constexpr char16_t lastPrivateUse = 0xF8FF;
// Bytes without a character of their own are shown from here on.
constexpr char16_t unassignedBase = 0xF700;

// Windows-1252 for 0x80..0x9F; 0 for the five codes it leaves unassigned.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Bytes outside 0x80-0x9F equal their Unicode code, so only those 32 need the table: 0x80 gives
// U+20AC, while 0x81 finds 0 and gives nothing.
std::optional<char16_t> windows1252Character(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char16_t shown = windows1252High[byte - 0x80u];
    if (shown == 0)
        return std::nullopt;
    return shown;
}

CodePageConverter windows1252()
{
    return CodePageConverter{true, windows1252Character};
}

// Covers 0x20-0x7E only, because the table shows the controls and DEL in its own way whatever the
// code page says. One differing character is enough to refuse the page.
bool keepsAscii(const CodePageConverter& codePage)
{
    for (unsigned code = 0x20; code < 0x7F; ++code) {
        if (codePage.character(static_cast<unsigned char>(code)) != char16_t(code))
            return false;
    }
    return true;
}

// Refusing everything below 0xA0 and the whole private-use area keeps a code page's characters
// apart from ASCII and from both fallback ranges. U+00AD is a format character, not a control, so
// it passes.
bool isOwnCharacter(char16_t shown)
{
    const QChar c(shown);
    return shown >= 0xA0 && !(shown >= firstPrivateUse && shown <= lastPrivateUse) &&
           !c.isSurrogate() && c.category() != QChar::Other_Control &&
           c.category() != QChar::Other_NotAssigned && shown != QChar::ReplacementCharacter;
}

// A surrogate pair is passed on as a single '?'. A lone surrogate goes through unchanged and
// becomes '?' later, as byteFor() finds it nowhere in the table.
template <typename PerCharacter>
void forEachCharacter(QStringView shown, PerCharacter&& perCharacter)
{
    const qsizetype size = shown.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = shown[i];
        if (c.isHighSurrogate() && i + 1 < size && shown[i + 1].isLowSurrogate()) {
            ++i;
            perCharacter(QChar(u'?'));
        } else {
            perCharacter(c);
        }
    }
}

} // namespace

CodePageTable::CodePageTable(const CodePageConverter& given)
{
    // The test of given.character comes before keepsAscii(), which calls it: calling an empty
    // std::function throws.
    const CodePageConverter codePage =
        given.singleByte && given.character && keepsAscii(given) ? given : windows1252();
    // Characters already given to a byte. Keeping them unique is what makes the way back from
    // character to byte unambiguous.
    std::set<char16_t> taken;
    for (unsigned code = 0; code < 0x80; ++code) {
        // The pictures lie in the order of the controls: CR, 0x0D, shows as U+240D.
        if (code < 0x20 && code != '\t')
            shown_[code] = static_cast<char16_t>(controlPictures + code);
        else if (code == 0x7F)
            shown_[code] = deletePicture;
        else
            shown_[code] = static_cast<char16_t>(code);
        taken.insert(shown_[code]);
    }
    for (unsigned code = 0x80; code < 256; ++code) {
        const std::optional<char16_t> character =
            codePage.character(static_cast<unsigned char>(code));
        // The insertion comes last, so a refused character is not marked as taken. It fails when a
        // lower byte already shows the character, and this byte then gets a fallback.
        if (character && isOwnCharacter(*character) && taken.insert(*character).second) {
            shown_[code] = *character;
            continue;
        }
        // Byte 0x81 becomes U+0081 and byte 0xD2 becomes U+F7D2. Neither range can clash with a
        // code page character, since isOwnCharacter() refuses both.
        shown_[code] = static_cast<char16_t>(code < 0xA0 ? firstHighControl + (code - 0x80)
                                                         : unassignedBase + code);
        taken.insert(shown_[code]);
    }
    for (unsigned code = 0; code < 256; ++code)
        bytesByCharacter_[code] = {shown_[code], static_cast<unsigned char>(code)};
    // byteFor() searches this by halves, so it must be in order of character.
    std::sort(bytesByCharacter_.begin(), bytesByCharacter_.end());
}

unsigned char CodePageTable::byteFor(QChar shown) const
{
    const char16_t u = shown.unicode();
    // CR and LF are in the table only as their pictures, so without this the raw characters would
    // end as '?'.
    if (u == '\t' || u == carriageReturn || u == lineFeed)
        return static_cast<unsigned char>(u);
    if (u >= 0x20 && u < 0x7F)
        return static_cast<unsigned char>(u);
    // Paired with 0, the smallest byte, the search cannot step past the entry for u.
    const auto found = std::lower_bound(bytesByCharacter_.begin(), bytesByCharacter_.end(),
                                        std::pair<char16_t, unsigned char>{u, 0});
    if (found != bytesByCharacter_.end() && found->first == u)
        return found->second;
    return '?';
}

const CodePageTable& displayCodePage()
{
    // The code page is read once: a table built on first use serves until the program ends.
    static const CodePageTable table(systemCodePage());
    return table;
}

QChar displayCharFor(unsigned char byte)
{
    return displayCodePage().shown(byte);
}

unsigned char byteFor(QChar shown)
{
    return displayCodePage().byteFor(shown);
}

QString singleLineDisplay(std::string_view bytes)
{
    const std::array<char16_t, 256>& table = displayCodePage().shownBytes();
    // The characters start out uninitialized, so the loop must write each one; it does, with one
    // per byte.
    QString shown(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = shown.data();
    for (const char byte : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(byte)]);
    return shown;
}

QString multiLineDisplay(std::string_view bytes)
{
    const std::array<char16_t, 256>& table = displayCodePage().shownBytes();
    // Sized for the longest result, one character per byte. Each CR LF yields only one, so the
    // unused end is cut off below: "a\r\nb" takes four bytes and leaves three characters.
    QString shown(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* const begin = shown.data();
    QChar* out = begin;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const int next = i + 1 < size ? static_cast<unsigned char>(bytes[i + 1]) : noNextByte;
        if (const std::size_t length = lineBreakLength(byte, next)) {
            *out++ = QChar(lineFeed);
            // The loop steps over one byte itself; this skips the LF of a CR LF.
            i += length - 1;
        } else {
            *out++ = QChar(table[byte]);
        }
    }
    shown.truncate(out - begin);
    return shown;
}

AnsiText bytesFromDisplay(QStringView shown)
{
    const CodePageTable& table = displayCodePage();
    AnsiText bytes;
    bytes.reserve(static_cast<std::size_t>(shown.size()));
    forEachCharacter(shown, [&](QChar c) { bytes.push_back(static_cast<char>(table.byteFor(c))); });
    return bytes;
}

AnsiText bytesFromMultiLineDisplay(QStringView shown)
{
    const CodePageTable& table = displayCodePage();
    AnsiText bytes;
    bytes.reserve(static_cast<std::size_t>(shown.size()));
    // Set while the previous character was a CR, whose line break is already written, so that an
    // LF right after it adds no second one. "a\r\n\rb" gives a, CR LF, CR LF, b.
    bool skipLineFeed = false;
    forEachCharacter(shown, [&](QChar c) {
        // Read before the next line overwrites it for the following character.
        const bool afterCarriageReturn = skipLineFeed;
        skipLineFeed = c == QChar(carriageReturn);
        if (c == QChar(lineFeed) && afterCarriageReturn)
            return;
        if (c == QChar(carriageReturn) || c == QChar(lineFeed)) {
            bytes.append("\r\n");
            return;
        }
        // Only characters other than CR and LF get here, so byteFor() sees no raw line break.
        bytes.push_back(static_cast<char>(table.byteFor(c)));
    });
    return bytes;
}

} // namespace quorvel
