// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

// Why file can't be replaced by a save, as far as each system can tell
// before writing (save_refusal_unix.cpp, save_refusal_win.cpp): a folder, a
// device, a read-only file, a missing folder. The reason is in words for the
// user, in UTF-8. Nothing when the save may go ahead; it reports any other
// failure itself.
std::optional<std::string> saveRefusal(const std::filesystem::path& file);

} // namespace quorvel
