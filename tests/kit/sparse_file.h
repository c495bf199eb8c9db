// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

namespace quorvel::testing {

// Makes file size bytes long, its new end read as zero bytes but not
// written, so that a file far larger than the disk's free space costs none
// of it. Throws std::filesystem::filesystem_error when the system refuses.
void growSparse(const std::filesystem::path& file, std::uint64_t size);

} // namespace quorvel::testing
