#pragma once

#include "sample_files.h"
#include "target_table.h"

#include <vector>

namespace quorvel::bench {

// The memory a box holds for a large text once it has been shown, moved to
// its end, edited and read back whole: the text and one copy of it built for
// reading, so at most about twice the text. One row a kind of text and size.
std::vector<TargetRow> memoryRows(SampleFiles& samples);

} // namespace quorvel::bench
