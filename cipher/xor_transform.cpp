// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xor_transform.h"

namespace quorvel {

void xorBytes(const char* in, char* out, std::size_t count, CipherKey key)
{
    // A plain loop: the compiler vectorises it.
    const auto* src = reinterpret_cast<const unsigned char*>(in);
    auto* dst = reinterpret_cast<unsigned char*>(out);
    for (std::size_t i = 0; i < count; ++i)
        dst[i] = static_cast<unsigned char>(src[i] ^ key);
}

} // namespace quorvel
