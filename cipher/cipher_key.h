// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvel {

// The key every character is combined with: a number from 0 to 255.
using CipherKey = std::uint8_t;

} // namespace quorvel
