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
    std::size_t room = 0; // the bytes allocated, size or more

    // Makes room for size bytes, keeping the buffer when it is large enough,
    // as a plain program that reuses its buffer does; sets the size.
    char* resize(std::size_t newSize)
    {
        if (newSize > room) {
            bytes.reset();
            bytes = std::make_unique_for_overwrite<char[]>(newSize);
            room = newSize;
        }
        size = newSize;
        return bytes.get();
    }
};

} // namespace quorvel::bench
