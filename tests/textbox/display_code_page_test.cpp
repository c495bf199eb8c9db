// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_fixture.h"
#include "display_code_page.h"

#include <gtest/gtest.h>
#include <set>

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

} // namespace
} // namespace quorvel::testing
