#pragma once

#include "sample_files.h"

#include <string>

namespace quorvel::bench {

// Saving size bytes of text, beside writing the same bytes and CR LF to a new
// file with plain write calls and fsync.
void registerSaveBenchmark(SampleFiles& samples, std::size_t size, const std::string& sizeName);

} // namespace quorvel::bench
