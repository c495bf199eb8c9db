// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>

namespace quorvel {

// Whether this process can take bytes more memory now, as blocks (each one
// buffer of that many bytes, all held at once), without the system running
// short. Less than a few tens of MiB is not asked about: asking costs a
// fraction of a millisecond, more than reading such a text, and an
// allocation that small that fails still says so itself.
bool memoryAvailable(std::uint64_t bytes, std::initializer_list<std::uint64_t> blocks);

// What the system says (free_memory_unix.cpp, free_memory_win.cpp): the
// memory available, within the limit of the process's control group where
// one is set, and, for a 32-bit process, a free range of its address space
// for each block. True when the system does not say.
bool systemHasMemory(std::uint64_t bytes, std::initializer_list<std::uint64_t> blocks);

} // namespace quorvel
