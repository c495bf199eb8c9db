#pragma once

#include <cstdint>

namespace quorvel::bench {

// The bytes this process has handed to write calls so far, to files, pipes
// and terminals alike (wchar of /proc/self/io); 0 when the system does not say.
std::uint64_t bytesWrittenByProcess();

} // namespace quorvel::bench
