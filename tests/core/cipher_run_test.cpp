// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cipher_run.h"
#include "fake_controls.h"
#include "sample_texts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::allByteValues;
using testing::FakeControls;

// A window after Browse: input loaded, run button enabled.
struct LoadedWindow : ::testing::Test
{
    // Fills the output box and enables the button as well, so that a test can tell a run that
    // stopped early (both unchanged) from one that went through (new output, button off).
    void load(const AnsiText& input, const AnsiText& password)
    {
        controls.setText(CipherBox::Before, input);
        controls.setText(CipherBox::Password, password);
        controls.setText(CipherBox::After, "earlier output");
        controls.setRunEnabled(true);
    }
    FakeControls controls;
};

// One password and input with the output they must give. The texts are AnsiText with an explicit
// length where they hold a zero byte, which would otherwise end the literal.
struct KnownAnswer
{
    const char* password;
    AnsiText input;
    AnsiText output;
};

// Names a failed case by its key, since the texts hold control bytes.
void PrintTo(const KnownAnswer& c, std::ostream* out)
{
    *out << "key " << c.password;
}

class CipherKnownAnswers : public LoadedWindow, public ::testing::WithParamInterface<KnownAnswer>
{
};

TEST_P(CipherKnownAnswers, TransformsEveryCharacter)
{
    const KnownAnswer& c = GetParam();
    // The output box starts with other text, so a run that writes nothing can't pass.
    load(c.input, c.password);
    runCipher(controls);
    EXPECT_EQ(controls.text(CipherBox::After), c.output);
    EXPECT_TRUE(controls.messages.empty());
    EXPECT_FALSE(controls.runEnabled);
    EXPECT_EQ(controls.progressValue, 0);
}

// Each output byte is the input byte XOR the key. With key 1, "abc\r\n" is 61 62 63 0D 0A in hex
// and becomes 60 63 62 0C 0B. Key 32 flips the case of a letter and turns a space (32) into 0.
// "0042" must be read as decimal 42, the code of '*', which gives 0; read as octal it would be 34
// and give 8.
INSTANTIATE_TEST_SUITE_P(Keys, CipherKnownAnswers,
                         ::testing::Values(
                             // Key 0 gives the input back.
                             KnownAnswer{"0", "Hello\r\n", "Hello\r\n"},
                             KnownAnswer{"1", "abc\r\n", AnsiText("`cb\x0c\x0b", 5)},
                             KnownAnswer{"32", "Hi there", AnsiText("hI\0THERE", 8)},
                             // A key equal to a character of the text makes code 0, which is kept.
                             KnownAnswer{"65", "ABA", AnsiText("\0\x03\0", 3)},
                             KnownAnswer{"255", AnsiText("\x00\xFF\x0F", 3),
                                         AnsiText("\xFF\x00\xF0", 3)},
                             KnownAnswer{"0042", "*", AnsiText("\0", 1)}));

// A refused run must leave the bar alone too: the maximum stays at the 100 set here and no
// progress value is recorded.
TEST_F(LoadedWindow, EmptyPasswordStopsWithItsMessageAndChangesNothing)
{
    load("text\r\n", "");
    controls.setProgressMaximum(100);
    runCipher(controls);
    EXPECT_EQ(controls.messages, std::vector<std::string>{"You must write a password."});
    EXPECT_EQ(controls.text(CipherBox::After), "earlier output");
    EXPECT_TRUE(controls.runEnabled);
    EXPECT_EQ(controls.progressMaximum, 100);
    EXPECT_TRUE(controls.progressValues.empty());
}

// 256 is the first number past the range. 2147483647 and 2147483648 lie on either side of the
// largest signed 32-bit value, and the last one doesn't fit in 64 bits, so a conversion that wraps
// around would show here as a key.
TEST_F(LoadedWindow, PasswordTheCipherCannotUseStopsLikeAnEmptyOne)
{
    for (const char* password :
         {"256", "1000", "2147483647", "2147483648", "99999999999999999999"}) {
        FakeControls window;
        window.setText(CipherBox::Before, "text\r\n");
        window.setText(CipherBox::After, "earlier output");
        window.setText(CipherBox::Password, password);
        // The password box has a filter. Had it emptied the box, the run would stop with the other
        // message and the case would test nothing new.
        ASSERT_EQ(window.text(CipherBox::Password), password);
        runCipher(window);
        EXPECT_EQ(window.messages,
                  std::vector<std::string>{"The password must be a number from 0 to 255."})
            << password;
        EXPECT_EQ(window.text(CipherBox::After), "earlier output") << password;
        EXPECT_TRUE(window.runEnabled) << password;
        EXPECT_EQ(window.progressMaximum, 100) << password;
        EXPECT_TRUE(window.progressValues.empty()) << password;
    }
}

// An empty input is a finished run, not a refusal: the old output goes, the button is turned off
// and no message appears. The maximum stays at 100 rather than becoming 0.
TEST_F(LoadedWindow, EmptyInputEmptiesTheOutputAndLeavesTheMaximum)
{
    load("", "7");
    runCipher(controls);
    EXPECT_EQ(controls.text(CipherBox::After), "");
    EXPECT_EQ(controls.progressMaximum, 100);
    EXPECT_EQ(controls.progressValue, 0);
    EXPECT_FALSE(controls.runEnabled);
    EXPECT_TRUE(controls.messages.empty());
}

// The last value is the return to 0 and the one before it the full length, so even a single
// character takes two values. The order check leaves out that final 0.
TEST_F(LoadedWindow, ProgressRisesToTheLengthThenReturnsToZero)
{
    for (std::size_t length : {std::size_t{1}, std::size_t{1000}, std::size_t{5'000'000}}) {
        FakeControls window;
        window.setText(CipherBox::Before, AnsiText(length, 'x'));
        window.setText(CipherBox::Password, "9");
        runCipher(window);
        const auto& values = window.progressValues;
        ASSERT_GE(values.size(), 2u) << length;
        EXPECT_EQ(window.progressMaximum, static_cast<std::int64_t>(length));
        EXPECT_EQ(values[values.size() - 2], static_cast<std::int64_t>(length));
        EXPECT_EQ(values.back(), 0);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end() - 1)) << length;
        EXPECT_GT(values.front(), 0);
        // At least 50 values for 5,000,000 characters means a step for each 100,000 or fewer on
        // average.
        if (length >= 5'000'000) {
            EXPECT_GE(values.size(), 50u) << "a long run moves the bar many times";
        }
        // The bar is not driven once per character.
        EXPECT_LE(values.size(), 102u);
    }
}

// XOR with the same key twice gives the input back. 256 keys over 256 byte values cover every pair
// of the two.
TEST(CipherRoundTrip, EveryKeyGivesBackATextOfAllByteValues)
{
    const AnsiText input = allByteValues();
    for (int key = 0; key <= 255; ++key) {
        FakeControls window;
        window.setText(CipherBox::Password, std::to_string(key));
        window.setText(CipherBox::Before, input);
        runCipher(window);
        // Copied out of the box, as the second run replaces what the box holds.
        const AnsiText once(window.text(CipherBox::After));
        ASSERT_EQ(once.size(), input.size()) << key;
        window.setText(CipherBox::Before, once);
        // The first run turned the button off; this puts the window back as it is after a load.
        window.setRunEnabled(true);
        runCipher(window);
        ASSERT_EQ(window.text(CipherBox::After), input) << key;
    }
}

// The first output has ten characters and the second two, so anything left over or appended would
// show. Key 1 turns 'a' into '`' and 'b' into 'c'.
TEST(CipherRun, ASecondRunShowsOnlyTheNewTransform)
{
    FakeControls window;
    window.setText(CipherBox::Password, "1");
    window.setText(CipherBox::Before, "first text");
    runCipher(window);
    window.setText(CipherBox::Before, "ab");
    window.setRunEnabled(true);
    runCipher(window);
    EXPECT_EQ(window.text(CipherBox::After), "`c");
}

// An edited box hands its text out in pieces: the run reads them where they
// lie, and the output and the bar are the same as for the text in one piece.
TEST(CipherRun, ReadsAnInputHeldInPiecesAsOneText)
{
    // 300,512 bytes in all, so even a piece length of 299,999 leaves a second piece. The lengths
    // 1, 3 and 255 put piece ends at many different places in the byte values.
    const AnsiText input = allByteValues() + AnsiText(300'000, 'q') + allByteValues();
    FakeControls whole;
    whole.setText(CipherBox::Password, "90");
    whole.setText(CipherBox::Before, input);
    runCipher(whole);
    for (const std::size_t spanLength : std::vector<std::size_t>{1, 3, 255, 4096, 299'999}) {
        FakeControls pieces;
        pieces.spanLength = spanLength;
        pieces.setText(CipherBox::Password, "90");
        pieces.setText(CipherBox::Before, input);
        // Without this check the test could pass on a text held whole.
        ASSERT_GE(pieces.text(CipherBox::Before).spanCount(), 2u);
        runCipher(pieces);
        EXPECT_EQ(pieces.text(CipherBox::After).joined(), whole.text(CipherBox::After).joined())
            << spanLength;
        EXPECT_EQ(pieces.progressValues, whole.progressValues) << spanLength;
    }
}

// A second run writes its output over the first one's buffer, so that it
// takes no more memory than the first; an output much smaller than the old
// one gets a buffer of its own, and the old one is freed once it is shown.
TEST(CipherRun, WritesOverTheOldOutputOrFreesItOnceTheNewOneIsShown)
{
    FakeControls window;
    window.setText(CipherBox::Password, "5");
    window.setText(CipherBox::Before, AnsiText(1'000'000, 'a'));
    runCipher(window);
    // The size and address of the first output's buffer, to compare with those after the second
    // run.
    const std::size_t room = window.bufferRoom(CipherBox::After);
    const char* const bytes = window.text(CipherBox::After).begin()->data();
    window.setText(CipherBox::Password, "6");
    // 999,000 characters fit in the buffer of the 1,000,000 before them, so the address and the
    // room must both stay the same.
    window.setText(CipherBox::Before, AnsiText(999'000, 'b'));
    runCipher(window);
    EXPECT_EQ(window.text(CipherBox::After), AnsiText(999'000, 'b' ^ 6));
    EXPECT_EQ(window.text(CipherBox::After).begin()->data(), bytes);
    EXPECT_EQ(window.bufferRoom(CipherBox::After), room);
    EXPECT_TRUE(window.freedWhenShown.empty());

    window.setText(CipherBox::Before, "short");
    runCipher(window);
    // The password is still 6: 's' (73 hex) becomes 'u' (75), 'h' becomes 'n', and so on.
    EXPECT_EQ(window.text(CipherBox::After), "unitr");
    EXPECT_EQ(window.freedWhenShown, std::vector<std::size_t>{room});
    EXPECT_TRUE(window.messages.empty());
}

// Changes one character at a time and compares the two outputs. '#' is not in the input, so
// position p always gets a different character and its output must differ, while the other
// positions must agree.
TEST(CipherRun, EachOutputCharacterDependsOnlyOnItsInputCharacter)
{
    const auto run = [](const AnsiText& input) {
        FakeControls window;
        window.setText(CipherBox::Password, "77");
        window.setText(CipherBox::Before, input);
        runCipher(window);
        return AnsiText(window.text(CipherBox::After));
    };
    const AnsiText input = "The quick brown fox\r\n";
    for (std::size_t p = 0; p < input.size(); ++p) {
        AnsiText changed = input;
        changed[p] = '#';
        const AnsiText a = run(input);
        const AnsiText b = run(changed);
        for (std::size_t q = 0; q < input.size(); ++q)
            EXPECT_EQ(a[q] == b[q], q != p) << p << " " << q;
    }
}

} // namespace
} // namespace quorvel
