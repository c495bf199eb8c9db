// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
// Followed by the size of the text, such as "3.2 GB", and a full stop.
inline constexpr const char* kMessageNoMemoryForRun =
    "There is not enough free memory to transform a text of ";

// The run behind cmdEncrypt: checks the password, transforms txtBEfore into
// txtAfter while the progress bar advances, resets the bar and disables
// cmdEncrypt. An empty or unusable password stops it with a message and
// changes nothing else, as does a text too large for the memory that is free.
void runCipher(CipherControls& controls);

} // namespace quorvel
