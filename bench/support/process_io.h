// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvel::bench {

// The bytes of files this process has written so far, counted by the system
// as it marks their pages for the disk (write_bytes of /proc/self/io): what
// goes to pipes, event descriptors and terminals does not count, and a
// write is counted in whole pages. 0 when the system does not say.
std::uint64_t bytesWrittenToFiles();

} // namespace quorvel::bench
