// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "password.h"

#include <algorithm>

namespace quorvel {

bool isNumber(std::string_view text)
{
    // The empty check is needed because all_of is true for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<CipherKey> cipherKey(std::string_view password)
{
    if (!isNumber(password))
        return std::nullopt;
    unsigned value = 0;
    for (char digit : password) {
        value = value * 10 + static_cast<unsigned>(digit - '0');
        // Stopping at the first value above 255 also keeps long input from overflowing. Leading
        // zeros are harmless: "007" gives 7, while "0300" stops at 300.
        if (value > 255)
            return std::nullopt;
    }
    return static_cast<CipherKey>(value);
}

void filterPassword(CipherControls& controls)
{
    // The nested call finds the box empty and sets it empty again, which changes nothing and ends
    // the recursion.
    if (!isNumber(controls.text(CipherBox::Password).joined()))
        controls.setText(CipherBox::Password, TextBuffer());
}

} // namespace quorvel
