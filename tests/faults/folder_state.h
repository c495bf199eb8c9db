// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::testing {

// One line per entry of a folder and of the folders in it, sorted: its
// relative name, its kind and what it holds (a regular file's size and
// bytes, a link's target). Two equal states mean nothing in the folder was
// made, removed, replaced or changed. Special files are named, never opened,
// so that a FIFO can't block the look.
std::vector<std::string> folderState(const std::filesystem::path& folder);

} // namespace quorvel::testing
