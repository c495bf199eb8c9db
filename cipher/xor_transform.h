#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvel {

// Appends in[i] XOR key for i < count to out. The string is grown in small
// pieces, each written while it is still in cache, since std::string can't
// grow without filling what it adds.
void appendXored(std::string& out, const char* in, std::size_t count, std::uint8_t key);

} // namespace quorvel
