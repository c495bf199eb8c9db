// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text as a password: the number test, the key and the filter agree with
// a plain reading of the digits.

#include "fake_controls.h"
#include "fuzz_check.h"
#include "password.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

using quorvel::CipherBox;
using quorvel::testing::FakeControls;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits typed since the last character that was not one.
std::string trailingDigits(const std::string& text)
{
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isDigit);
    return std::string(last.base(), text.end());
}

void checkNumberAndKey(const std::string& text, bool number)
{
    FUZZ_CHECK(quorvel::isNumber(text) == number);
    const auto key = quorvel::cipherKey(text);
    if (!number) {
        FUZZ_CHECK(!key);
        return;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    FUZZ_CHECK(end == text.data() + text.size());
    if (error == std::errc::result_out_of_range || value > 255) {
        FUZZ_CHECK(!key);
    } else {
        FUZZ_CHECK(error == std::errc());
        FUZZ_CHECK(key && *key == value);
    }
}

// The whole text put into the box at once, as a paste does.
void checkPaste(const std::string& text, bool number)
{
    FakeControls controls;
    controls.setText(CipherBox::Password, text);
    FUZZ_CHECK(controls.text(CipherBox::Password) == (number ? text : std::string()));
    // The change, and for a text that is no number the emptying, which
    // runs the filter once more and stops there.
    const int changes = text.empty() ? 0 : number ? 1 : 2;
    FUZZ_CHECK(controls.passwordChanges == changes);
}

// The text typed key by key: every key that leaves no number empties the
// box, and that emptying ends the chain.
void checkTyping(const std::string& text)
{
    FakeControls controls;
    controls.typeIntoPassword(text);
    FUZZ_CHECK(controls.text(CipherBox::Password) == trailingDigits(text));
    const auto others = std::count_if(text.begin(), text.end(), [](char c) { return !isDigit(c); });
    FUZZ_CHECK(controls.passwordChanges ==
               static_cast<int>(text.size()) + static_cast<int>(others));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool number = !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
    checkNumberAndKey(text, number);
    checkPaste(text, number);
    // Typing copies the box for every key; a few hundred keys are enough.
    if (text.size() <= 512)
        checkTyping(text);
    return 0;
}
