#pragma once

#include "sample_files.h"

#include <string>

namespace quorvel::bench {

// Loading a file of size bytes into txtBEfore, beside reading it whole into
// memory with plain POSIX calls.
void registerLoadBenchmark(SampleFiles& samples, std::size_t size, testing::SampleKind breaks,
                           const std::string& name);

} // namespace quorvel::bench
