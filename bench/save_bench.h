#pragma once

#include "samples.h"

#include <string>

namespace quorvel::bench {

// Saving size bytes of text, beside writing the same bytes and CR LF to a new
// file with plain write calls and fsync.
void registerSaveBenchmark(Samples& samples, std::size_t size, const std::string& sizeName);

} // namespace quorvel::bench
