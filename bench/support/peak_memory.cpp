// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "peak_memory.h"

#include <fstream>
#include <string>

namespace quorvel::bench {
namespace {

// A size in /proc/self/status, such as "VmHWM:", in bytes.
std::uint64_t statusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string field;
    // Each pass reads the first word of a line and drops the rest, so that the next word read is
    // again a field's name.
    while (status >> field) {
        if (field == name) {
            std::uint64_t kib = 0;
            status >> kib;
            // The system gives these sizes in units of 1024 bytes.
            return kib * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

} // namespace

std::uint64_t peakResidentBytes()
{
    return statusBytes("VmHWM:");
}

bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    // The flush makes the write happen now; left to the destructor, a refusal would come after the
    // stream's state had been returned.
    clear << "5" << std::flush;
    return static_cast<bool>(clear);
}

std::uint64_t residentBytes()
{
    return statusBytes("VmRSS:");
}

double mebibytes(std::uint64_t bytes)
{
    // 1572864 bytes give 1.5.
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double overSize(std::uint64_t bytes, std::size_t size)
{
    return static_cast<double>(bytes) / static_cast<double>(size);
}

} // namespace quorvel::bench
