// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cipher_key.h"

#include <cstddef>

namespace quorvel {

// out[i] = in[i] XOR key for i < count.
void xorBytes(const char* in, char* out, std::size_t count, CipherKey key);

} // namespace quorvel
