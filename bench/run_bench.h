#pragma once

#include "sample_files.h"

#include <string>

namespace quorvel::bench {

// The cipher run over controls holding size bytes of text, beside a plain
// XOR-copy of the same bytes into a new buffer.
void registerRunBenchmark(SampleFiles& samples, std::size_t size, const std::string& sizeName);

} // namespace quorvel::bench
