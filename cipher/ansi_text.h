#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// A text as the program handles it: one 8-bit code per character, exactly the
// bytes a file stores. Code 0 is a character like any other.
using AnsiText = std::string;

// The key every character is combined with: a number from 0 to 255.
using CipherKey = std::uint8_t;

} // namespace quorvel
