#pragma once

#include "move_timing.h"
#include "sample_files.h"

namespace quorvel::bench {

// Every move of both boxes on every kind of text at every size in
// kMoveSizes, each against kMoveLimitMs.
void registerMoveCases(SampleFiles& samples, MoveResults& results);

} // namespace quorvel::bench
