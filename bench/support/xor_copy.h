// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plain_buffer.h"

#include <cstdint>
#include <string_view>

namespace quorvel::bench {

// Every byte of bytes XOR key written into out, whose buffer is kept when it
// has the room: the least any run of the cipher can do.
void xorCopy(std::string_view bytes, std::uint8_t key, PlainBuffer& out);

} // namespace quorvel::bench
