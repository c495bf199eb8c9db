// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "cipher_controls.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

// Writes text followed by CR LF to file, replacing it only once everything
// is written: on failure an existing file keeps its bytes and no temporary
// file is left. Returns the message for the user on failure.
std::optional<std::string> writeTextFile(const std::filesystem::path& file, std::string_view text);

// Saves txtAfter to file, or says plainly why it could not.
void saveTextFile(const std::filesystem::path& file, CipherControls& controls);

} // namespace quorvel
