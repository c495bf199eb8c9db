// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xor_copy.h"

namespace quorvel::bench {

void xorCopy(std::string_view bytes, std::uint8_t key, PlainBuffer& copy)
{
    copy.resize(bytes.size());
    // Plain pointers and a local size, so that the compiler sees that the
    // writes touch nothing the loop reads and vectorises it.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    auto* out = reinterpret_cast<unsigned char*>(copy.bytes.get());
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(in[i] ^ key);
}

} // namespace quorvel::bench
