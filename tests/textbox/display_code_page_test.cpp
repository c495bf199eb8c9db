// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_fixture.h"
#include "code_page_converter.h"
#include "display_code_page.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace quorvel::testing {
namespace {

TEST(DisplayCodePage, EveryByteHasItsOwnCharacterAndComesBack)
{
    std::set<char16_t> seen;
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const QChar shown = displayCharFor(byte);
        EXPECT_TRUE(seen.insert(shown.unicode()).second)
            << "byte " << value << " shares U+" << std::hex << int(shown.unicode());
        EXPECT_EQ(byteFor(shown), byte) << "byte " << value;
    }
    EXPECT_EQ(bytesFromDisplay(singleLineDisplay(allByteValues())), allByteValues());
}

TEST(DisplayCodePage, ShowsWindows1252WithControlPicturesAndUnassignedCodesAsC1)
{
    const struct
    {
        unsigned char byte;
        char16_t shown;
    } cases[] = {
        {0x00, 0x2400}, {0x09, '\t'},   {0x0A, 0x240A}, {0x0D, 0x240D}, {0x1F, 0x241F},
        {0x20, ' '},    {'A', 'A'},     {0x7E, '~'},    {0x7F, 0x2421}, {0x80, 0x20AC},
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0x8A, 0x0160}, {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
        {0xFF, 0x00FF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayCharFor(c.byte).unicode(), c.shown) << "byte " << int(c.byte);
}

TEST(DisplayCodePage, CharactersOutsideTheTableBecomeQuestionMarks)
{
    const struct
    {
        QString shown;
        AnsiText bytes;
    } cases[] = {
        {QStringLiteral("\u0100"), "?"},
        {QStringLiteral("\u0080"), "?"}, // a C1 control Windows-1252 assigns to €
        {QString(QChar(0x0001)), "?"},   // raw controls other than TAB, CR and LF
        {QStringLiteral("\u2422"), "?"}, // a control picture for no byte
        {QStringLiteral("\uFFFD"), "?"},
        {QStringLiteral("a\U0001F600b"), "a?b"}, // one character, two UTF-16 units
        {QString(QChar(0xD800)), "?"},           // a lone surrogate
        {QStringLiteral("\u20AC\u2401\u0081"), "\x80\x01\x81"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bytesFromDisplay(c.shown), c.bytes) << c.shown.toStdString();
        EXPECT_EQ(bytesFromMultiLineDisplay(c.shown), c.bytes) << c.shown.toStdString();
    }
}

TEST(DisplayCodePage, LineBreaksFollowTheMode)
{
    const struct
    {
        AnsiText bytes;
        QString multiLine;
        AnsiText multiLineBack;
    } cases[] = {
        {"a\r\nb", QStringLiteral("a\nb"), "a\r\nb"},
        {"a\nb", QStringLiteral("a\nb"), "a\r\nb"}, // plain text has one kind of break
        {"a\rb", QStringLiteral("a\u240Db"), "a\rb"},
        {"\r\r\n\n", QStringLiteral("\u240D\n\n"), "\r\r\n\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(multiLineDisplay(c.bytes), c.multiLine);
        EXPECT_EQ(bytesFromMultiLineDisplay(c.multiLine), c.multiLineBack);
        // On one line, CR and LF are pictures and come back as themselves.
        EXPECT_FALSE(singleLineDisplay(c.bytes).contains(QLatin1Char('\n')));
        EXPECT_EQ(bytesFromDisplay(singleLineDisplay(c.bytes)), c.bytes);
    }
    // Plain text with raw breaks pasted into one line keeps them as bytes.
    EXPECT_EQ(bytesFromDisplay(QStringLiteral("a\r\nb\nc")), "a\r\nb\nc");
    EXPECT_EQ(bytesFromMultiLineDisplay(QStringLiteral("a\rb")), "a\r\nb");
}

// A code page as the system converts it, with some of the characters its
// upper half shows; 0 marks a byte the code page leaves unassigned, which
// keeps a character of its own all the same.
struct CodePageCase
{
    const char* name;
    unsigned codePage;
    std::vector<std::pair<unsigned char, char16_t>> shown;
};

void PrintTo(const CodePageCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<CodePageCase>& param)
{
    return param.param.name;
}

class SystemCodePages : public ::testing::TestWithParam<CodePageCase>
{
};

TEST_P(SystemCodePages, EveryUpperByteIsDrawnAsTheCodePagesCharacterAndTypedBack)
{
    const CodePageCase& c = GetParam();
    const CodePageConverter converter = codePageConverter(c.codePage);
    ASSERT_TRUE(converter.character) << "this system has no code page " << c.codePage;
    const CodePageTable table(converter);
    std::set<char16_t> seen;
    for (int value = 0x80; value < 0x100; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const QChar shown = table.shown(byte);
        EXPECT_TRUE(seen.insert(shown.unicode()).second)
            << "byte " << value << " shares U+" << std::hex << int(shown.unicode());
        EXPECT_EQ(table.byteFor(shown), byte) << "byte " << value;
    }
    for (const auto& [byte, character] : c.shown) {
        const char16_t expected =
            character != 0 ? character : char16_t(byte < 0xA0 ? byte : 0xF700 + byte); // unassigned
        EXPECT_EQ(table.shown(byte).unicode(), expected)
            << "byte 0x" << std::hex << int(byte) << " shows U+"
            << int(table.shown(byte).unicode());
    }
    // ASCII and the controls are the same in every code page.
    EXPECT_EQ(table.shown('A'), QLatin1Char('A'));
    EXPECT_EQ(table.shown('\r').unicode(), 0x240D);
    EXPECT_EQ(table.byteFor(QChar(0x2400)), 0);
    EXPECT_EQ(table.byteFor(QChar(0x4E00)), '?'); // no character of the code page
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, SystemCodePages,
    ::testing::Values(
        CodePageCase{
            "central_european_1250",
            1250,
            {{0x8A, 0x0160}, {0xB9, 0x0105}, {0xE8, 0x010D}, {0xFF, 0x02D9}, {0x81, 0}, {0x83, 0}}},
        CodePageCase{"cyrillic_1251",
                     1251,
                     {{0xC0, 0x0410},
                      {0xCF, 0x041F},
                      {0xFF, 0x044F},
                      {0xA8, 0x0401},
                      {0xB8, 0x0451},
                      {0x88, 0x20AC},
                      {0x98, 0}}},
        CodePageCase{"greek_1253",
                     1253,
                     {{0xC1, 0x0391},
                      {0xF9, 0x03C9},
                      {0xA2, 0x0386},
                      {0x80, 0x20AC},
                      {0xAA, 0},
                      {0xD2, 0},
                      {0xFF, 0}}},
        CodePageCase{"hebrew_1255",
                     1255,
                     {{0xE0, 0x05D0},
                      {0xFA, 0x05EA},
                      {0xA4, 0x20AA},
                      {0xFD, 0x200E},
                      {0xFE, 0x200F},
                      {0xD9, 0},
                      {0xFF, 0}}},
        CodePageCase{"thai_874",
                     874,
                     {{0xA1, 0x0E01},
                      {0xDF, 0x0E3F},
                      {0x85, 0x2026},
                      {0xD1, 0x0E31},
                      {0xDB, 0},
                      {0xFC, 0},
                      {0xFF, 0}}},
        // One byte alone is not a character of a double-byte code page, so
        // its bytes show as Windows-1252.
        CodePageCase{"japanese_932_double_byte",
                     932,
                     {{0x80, 0x20AC},
                      {0x81, 0},
                      {0xA1, 0x00A1},
                      {0xB1, 0x00B1},
                      {0xE9, 0x00E9},
                      {0xFF, 0x00FF}}}),
    caseName);

} // namespace
} // namespace quorvel::testing
