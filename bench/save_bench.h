#pragma once

#include "paired_benchmark.h"
#include "sample_files.h"

namespace quorvel::bench {

// Saving size bytes of text, beside writing the same bytes and CR LF to a new
// file with plain write calls and fsync.
PairedWork saveWork(SampleFiles& samples, std::size_t size);

} // namespace quorvel::bench
