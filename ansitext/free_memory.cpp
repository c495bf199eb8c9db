// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_memory.h"

namespace quorvel {

bool memoryAvailable(std::uint64_t bytes, std::initializer_list<std::uint64_t> blocks)
{
    constexpr std::uint64_t kAskedFrom = 32ull * 1024 * 1024;
    return bytes < kAskedFrom || systemHasMemory(bytes, blocks);
}

} // namespace quorvel
