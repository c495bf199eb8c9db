#pragma once

#include "ansi_text.h"
#include "cipher_controls.h"

#include <optional>
#include <string_view>

namespace quorvel {

// A number is a non-empty string of ASCII decimal digits and nothing else.
bool isNumber(std::string_view text);

// The value of a number that fits in a signed 32-bit integer; nothing for
// any other text.
std::optional<CipherKey> toCipherKey(std::string_view text);

// Empties txtPassword when what it holds is not a number. Runs after every
// change of the box, and again, nested, after its own emptying.
void filterPassword(CipherControls& controls);

} // namespace quorvel
