// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sparse_file.h"

namespace quorvel::testing {

// truncate() leaves a hole where the file grows.
void growSparse(const std::filesystem::path& file, std::uint64_t size)
{
    std::filesystem::resize_file(file, size);
}

} // namespace quorvel::testing
