// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// A size as a file manager shows it, in units of 1000: "512 bytes", "48 kB",
// "640 MB", "3.2 GB", "8.8 TB".
std::string sizeInWords(std::uint64_t bytes);

} // namespace quorvel
