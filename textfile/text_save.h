// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ansi_text.h"
#include "cipher_controls.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

// Writes text followed by CR LF to file. A file that exists is replaced only
// once everything is written and on the disk, by a new file that has its
// owner, group, permissions and attributes, so that on failure it keeps its
// bytes and no temporary file is left; where such a file can't take its
// place without losing something (the folder takes no new file, the file
// has other hard links, its owner or attributes can't be carried over), the
// text is written into the file itself, and a failure part-way says so. A
// symbolic link stays a link: the file it leads to gets the text. The text
// is written span by span, as its box holds it. Returns the message for the
// user on failure.
std::optional<std::string> writeTextFile(const std::filesystem::path& file, const TextSpans& text);

// Saves txtAfter to file, or says plainly why it could not.
void saveTextFile(const std::filesystem::path& file, CipherControls& controls);

} // namespace quorvel
