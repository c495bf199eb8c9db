// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cipher_controls.h"
#include "cipher_key.h"

#include <optional>
#include <string_view>

namespace quorvel {

// A number is a non-empty string of ASCII decimal digits and nothing else.
bool isNumber(std::string_view text);

// The key a password gives: its value when it is a number from 0 to 255,
// nothing for any other text.
std::optional<CipherKey> cipherKey(std::string_view password);

// Empties txtPassword when what it holds is not a number. Runs after every
// change of the box, and again, nested, after its own emptying. Any number is
// kept, also one too large to be a key: the run says so when it is pressed.
void filterPassword(CipherControls& controls);

} // namespace quorvel
