#pragma once

#include "case_results.h"
#include "sample_files.h"
#include "step_bench.h"

namespace quorvel::bench {

// One character typed into txtBEfore of Form2 while it holds a large text,
// with the caret at its start, middle and end, until the box has repainted.
void registerKeystrokeBenchmarks(SampleFiles& samples, CaseResults& results, TextSize size,
                                 int iterations);

} // namespace quorvel::bench
