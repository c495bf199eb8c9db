#pragma once

#include "ansi_text.h"
#include "cipher_controls.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

// Writes text followed by CR LF to file, replacing it only once everything
// is written: on failure an existing file keeps its bytes and no temporary
// file is left. The text is written span by span, as its box holds it.
// Returns the message for the user on failure.
std::optional<std::string> writeTextFile(const std::filesystem::path& file, const TextSpans& text);

// Saves txtAfter to file, or says plainly why it could not.
void saveTextFile(const std::filesystem::path& file, CipherControls& controls);

} // namespace quorvel
