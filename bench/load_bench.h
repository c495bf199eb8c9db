#pragma once

#include "paired_benchmark.h"
#include "sample_files.h"

namespace quorvel::bench {

// Loading a file of size bytes into txtBEfore, beside reading it whole into
// memory with plain POSIX calls.
PairedWork loadWork(SampleFiles& samples, std::size_t size, testing::SampleKind breaks);

} // namespace quorvel::bench
