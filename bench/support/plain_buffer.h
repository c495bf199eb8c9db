// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>

namespace quorvel::bench {

// Bytes in a buffer that was never zero-filled, as a baseline makes them.
struct PlainBuffer
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

} // namespace quorvel::bench
