#pragma once

#include <string>

namespace quorvel::bench {

// The cores and the processor the figures were measured on, and how the
// program under measure was built: "15 cores online (<model>), Release build".
std::string machineDescription();

} // namespace quorvel::bench
