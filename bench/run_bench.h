#pragma once

#include "paired_benchmark.h"
#include "sample_files.h"

namespace quorvel::bench {

// The cipher run over controls holding size bytes of text, beside a plain
// XOR-copy of the same bytes into a new buffer.
PairedWork runWork(SampleFiles& samples, std::size_t size);

} // namespace quorvel::bench
