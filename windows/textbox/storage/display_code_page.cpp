// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_code_page.h"

#include "byte_classes.h"

#include <array>

namespace quorvel {

namespace {

constexpr char16_t controlPictures = 0x2400;
constexpr char16_t deletePicture = 0x2421;

// Windows-1252 for 0x80..0x9F; the unassigned codes keep their own number.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> makeDisplayTable()
{
    std::array<char16_t, 256> table{};
    for (unsigned code = 0; code < 256; ++code) {
        if (code < 0x20 && code != '\t')
            table[code] = static_cast<char16_t>(controlPictures + code);
        else if (code == 0x7F)
            table[code] = deletePicture;
        else if (code >= 0x80 && code < 0xA0)
            table[code] = highControls[code - 0x80];
        else
            table[code] = static_cast<char16_t>(code);
    }
    return table;
}

constexpr std::array<char16_t, 256> displayTable = makeDisplayTable();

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

QChar displayCharFor(unsigned char byte)
{
    return QChar(displayTable[byte]);
}

unsigned char byteFor(QChar shown)
{
    const char16_t u = shown.unicode();
    if (u == '\t' || u == carriageReturn || u == lineFeed)
        return static_cast<unsigned char>(u);
    if (u >= 0x20 && u < 0x7F)
        return static_cast<unsigned char>(u);
    if (u >= 0xA0 && u <= 0xFF)
        return static_cast<unsigned char>(u);
    if (u >= controlPictures && u < controlPictures + 0x20)
        return static_cast<unsigned char>(u - controlPictures);
    if (u == deletePicture)
        return 0x7F;
    for (unsigned i = 0; i < highControls.size(); ++i) {
        if (highControls[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

QString singleLineDisplay(std::string_view bytes)
{
    QString shown(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = shown.data();
    for (const char byte : bytes)
        *out++ = QChar(displayTable[static_cast<unsigned char>(byte)]);
    return shown;
}

QString multiLineDisplay(std::string_view bytes)
{
    QString shown(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* const begin = shown.data();
    QChar* out = begin;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const int next = i + 1 < size ? static_cast<unsigned char>(bytes[i + 1]) : noNextByte;
        if (const std::size_t length = lineBreakLength(byte, next)) {
            *out++ = QChar(lineFeed);
            i += length - 1;
        } else {
            *out++ = QChar(displayTable[byte]);
        }
    }
    shown.truncate(out - begin);
    return shown;
}

AnsiText bytesFromDisplay(QStringView shown)
{
    AnsiText bytes;
    bytes.reserve(static_cast<std::size_t>(shown.size()));
    forEachCharacter(shown, [&](QChar c) { bytes.push_back(static_cast<char>(byteFor(c))); });
    return bytes;
}

AnsiText bytesFromMultiLineDisplay(QStringView shown)
{
    AnsiText bytes;
    bytes.reserve(static_cast<std::size_t>(shown.size()));
    bool skipLineFeed = false;
    forEachCharacter(shown, [&](QChar c) {
        const bool afterCarriageReturn = skipLineFeed;
        skipLineFeed = c == QChar(carriageReturn);
        if (c == QChar(lineFeed) && afterCarriageReturn)
            return;
        if (c == QChar(carriageReturn) || c == QChar(lineFeed)) {
            bytes.append("\r\n");
            return;
        }
        bytes.push_back(static_cast<char>(byteFor(c)));
    });
    return bytes;
}

} // namespace quorvel
