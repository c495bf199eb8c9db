// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_controls.h"
#include "password.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// A text with two separate answers: whether it is a number, and which key it gives. "256" is a
// number but gives no key, so one answer can't stand for the other.
struct KeyCase
{
    std::string text;
    bool number;
    std::optional<CipherKey> key;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.text;
}

class KeyConversion : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeyConversion, NumberAndValue)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(isNumber(c.text), c.number) << c.text;
    EXPECT_EQ(cipherKey(c.text), c.key) << c.text;
}

// 255 and 256 are the two sides of the key range. Leading zeros don't count towards it, however
// many there are. The last text is given its length, as the literal alone would stop before the
// zero byte and be a plain "1".
const KeyCase kKeyCases[] = {
    {"0", true, 0},
    {"7", true, 7},
    {"255", true, 255},
    {"007", true, 7},
    {"00000000000000000042", true, 42},
    // Numbers the box keeps but that are no key.
    {"256", true, std::nullopt},
    {"2147483647", true, std::nullopt},
    {"2147483648", true, std::nullopt},
    {"99999999999999999999", true, std::nullopt},
    // Not numbers at all.
    {"", false, std::nullopt},
    {"-1", false, std::nullopt},
    {"+1", false, std::nullopt},
    {" 1", false, std::nullopt},
    {"1 ", false, std::nullopt},
    {"1.0", false, std::nullopt},
    {"1,000", false, std::nullopt},
    {"1e3", false, std::nullopt},
    {"0x1F", false, std::nullopt},
    {"&H1F", false, std::nullopt},
    {"$5", false, std::nullopt},
    {"\xB2", false, std::nullopt}, // superscript two
    {std::string("1\0", 2), false, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, KeyConversion, ::testing::ValuesIn(kKeyCases));

// Types one character at a time, so the filter sees "2", "25" and "255" in turn and must leave
// each alone.
TEST(PasswordFilter, KeepsDigitsTypedOneByOne)
{
    testing::FakeControls controls;
    controls.typeIntoPassword("2");
    EXPECT_EQ(controls.text(CipherBox::Password), "2");
    controls.typeIntoPassword("5");
    EXPECT_EQ(controls.text(CipherBox::Password), "25");
    controls.typeIntoPassword("5");
    EXPECT_EQ(controls.text(CipherBox::Password), "255");
}

TEST(PasswordFilter, ALetterEmptiesTheWholeBoxAndTheNestedChangeStops)
{
    testing::FakeControls controls;
    controls.typeIntoPassword("12");
    // Typing "12" has already counted, so the test looks at the difference.
    const int before = controls.passwordChanges;
    controls.typeIntoPassword("a");
    EXPECT_EQ(controls.text(CipherBox::Password), "");
    // "12a", then the filter's emptying; emptying an empty box is no change.
    EXPECT_EQ(controls.passwordChanges - before, 2);
}

// Signs, a space and a point are refused as a letter is, and so is a byte above 127.
TEST(PasswordFilter, ANonDigitCannotBeginAPassword)
{
    for (const char* first : {"-", "+", " ", ".", "x", "\xBD"}) {
        testing::FakeControls controls;
        controls.typeIntoPassword(first);
        EXPECT_EQ(controls.text(CipherBox::Password), "") << first;
    }
}

// The filter looks at digits, not size. A number past 255 stays in the box and is refused when the
// cipher runs.
TEST(PasswordFilter, KeepsANumberTooLargeForTheCipher)
{
    testing::FakeControls controls;
    controls.setText(CipherBox::Password, "99999999999999999999");
    EXPECT_EQ(controls.text(CipherBox::Password), "99999999999999999999");
}

// Exactly one change: the filter must not set an already empty box again.
TEST(PasswordFilter, DeletingTheLastDigitLeavesTheBoxEmpty)
{
    testing::FakeControls controls;
    controls.typeIntoPassword("4");
    const int before = controls.passwordChanges;
    controls.setText(CipherBox::Password, "");
    EXPECT_EQ(controls.text(CipherBox::Password), "");
    EXPECT_EQ(controls.passwordChanges - before, 1);
}

} // namespace
} // namespace quorvel
