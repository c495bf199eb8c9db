// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plain_buffer.h"

#include <cstdint>
#include <string_view>

namespace quorvel::bench {

// A new buffer holding every byte of bytes XOR key: the least any run of the
// cipher can do.
PlainBuffer xorCopy(std::string_view bytes, std::uint8_t key);

} // namespace quorvel::bench
