#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel {

// Writes in[i] XOR key to out[i] for i < count. in and out may be the same.
void xorBytes(const char* in, char* out, std::size_t count, std::uint8_t key);

} // namespace quorvel
