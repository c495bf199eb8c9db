#pragma once

#include "ansi_text.h"
#include "cipher_controls.h"
#include "password.h"

#include <cstddef>
#include <cstdint>

namespace quorvel {

inline constexpr const char* kMessageNoPassword = "You must write a password.";
inline constexpr const char* kMessageUnusablePassword =
    "The password must be a number from 0 to 255.";

// The key the cipher can use for this password text, from 0 to 255; nothing
// when the text is not such a number.
std::optional<std::uint8_t> usableKey(std::string_view password);

// Every code of text XOR key, in order.
AnsiText transform(const AnsiText& text, std::uint8_t key);

// How many characters the run transforms between two progress updates for
// an input of total characters: the bar moves about a hundred times in a
// long run and is not updated for every character.
std::size_t progressStep(std::size_t total);

// The run behind cmdEncrypt: checks the password, transforms txtBEfore into
// txtAfter while the progress bar advances, resets the bar and disables
// cmdEncrypt. An empty or unusable password stops it with a message and
// changes nothing else.
void runCipher(CipherControls& controls);

} // namespace quorvel
