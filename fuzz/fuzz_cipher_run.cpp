// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text and key: the run XORs every character with the key, keeps the
// length, undoes itself when run again, and leaves the bar at 0.
// The first byte of the input is the key; the second says how many times
// over (1 to 256, up to 256 KiB) the rest of the input makes the text, so
// that small inputs reach texts long enough for the bar to move several
// times.

#include "cipher_run.h"
#include "fake_controls.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using quorvel::AnsiText;
using quorvel::CipherBox;
using quorvel::testing::FakeControls;

void checkRun(FakeControls& controls, const AnsiText& input)
{
    controls.progressValues.clear();
    controls.runEnabled = true;
    controls.setText(CipherBox::Before, input);
    quorvel::runCipher(controls);

    FUZZ_CHECK(controls.messages.empty());
    FUZZ_CHECK(controls.text(CipherBox::After).size() == input.size());
    FUZZ_CHECK(!controls.runEnabled);
    FUZZ_CHECK(controls.progressValue == 0);

    // The bar rises to the length and ends at 0.
    const auto& values = controls.progressValues;
    FUZZ_CHECK(!values.empty() && values.back() == 0);
    const auto length = static_cast<std::int64_t>(input.size());
    if (length > 0) {
        FUZZ_CHECK(controls.progressMaximum == length);
        FUZZ_CHECK(values.size() >= 2 && values[values.size() - 2] == length);
        for (std::size_t i = 0; i + 2 < values.size(); ++i)
            FUZZ_CHECK(values[i] > 0 && values[i] < values[i + 1]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t key = data[0];
    const AnsiText piece(reinterpret_cast<const char*>(data + 2), size - 2);
    // A few steps of the bar are enough; longer texts only slow the search.
    constexpr std::size_t longestText = 256 * 1024;
    std::size_t copies = data[1] + 1u;
    if (!piece.empty())
        copies = std::max<std::size_t>(1, std::min(copies, longestText / piece.size()));
    AnsiText text;
    text.reserve(piece.size() * copies);
    for (std::size_t i = 0; i < copies; ++i)
        text += piece;

    FakeControls controls;
    controls.setText(CipherBox::Password, std::to_string(key));
    FUZZ_CHECK(controls.text(CipherBox::Password) == std::to_string(key));

    checkRun(controls, text);
    const AnsiText once(controls.text(CipherBox::After));
    for (std::size_t i = 0; i < text.size(); ++i)
        FUZZ_CHECK(static_cast<std::uint8_t>(once[i]) ==
                   (static_cast<std::uint8_t>(text[i]) ^ key));

    checkRun(controls, once);
    FUZZ_CHECK(controls.text(CipherBox::After) == text);
    return 0;
}
