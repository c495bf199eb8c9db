#pragma once

#include "ansi_text.h"

#include <cstddef>
#include <string>

namespace quorvel {

// Appends in[i] XOR key for i < count to out. The string is grown in small
// pieces, each written while it is still in cache, since std::string can't
// grow without filling what it adds.
void appendXored(std::string& out, const char* in, std::size_t count, CipherKey key);

} // namespace quorvel
