// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "cipher_controls.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvel {

// What encrypting a file and decrypting it again adds to it at most: the CR
// LF the load adds to a file that doesn't end in one, and the CR LF of each
// of the two saves.
inline constexpr std::uint64_t kRoundTripGrowth = 6;

// Files larger than this are refused rather than loaded, and no larger file
// is saved: 256 MiB, and room for a round trip, so that a file of 256 MiB
// loads again at every step of one.
inline constexpr std::uint64_t kMaxLoadBytes = 256ull * 1024 * 1024 + kRoundTripGrowth;

struct LoadResult
{
    TextBuffer text;   // the loaded text when error is empty
    std::string error; // the message for the user, or empty on success
    bool ok() const { return error.empty(); }
};

// Reads a regular file of at most kMaxLoadBytes in one go. The text is the
// file's bytes unchanged, ended by one CR LF unless they are empty or already
// end in CR LF. Only CR LF ends a line, so a lone CR or LF is kept as it is.
LoadResult readTextFile(const std::filesystem::path& file);

// Empties txtBEfore, then fills it with the file's text, or says plainly why
// the file can't be loaded and leaves the box empty.
void loadTextFile(const std::filesystem::path& file, CipherControls& controls);

} // namespace quorvel
