#pragma once

#include "target_table.h"

#include <filesystem>
#include <vector>

namespace quorvel::bench {

// The peak memory of loading file (of size bytes) into txtBEfore, measured
// by the load-peak program in a process of its own: the whole peak over the
// file's size, for information, and what the load added to the memory the
// process had resident before over the file's size, held to a target.
std::vector<TargetRow> loadPeakRows(const std::string& name, const std::filesystem::path& program,
                                    const std::filesystem::path& file, std::size_t size);

} // namespace quorvel::bench
