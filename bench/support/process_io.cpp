// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_io.h"

#include <fstream>
#include <string>

namespace quorvel::bench {

std::uint64_t bytesWrittenToFiles()
{
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    // The lines are pairs of a name and a number, so reading by pairs walks them in turn and stops
    // at the first that doesn't fit.
    while (io >> field >> value)
        if (field == "write_bytes:")
            return value;
    return 0;
}

} // namespace quorvel::bench
