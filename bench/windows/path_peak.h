#pragma once

#include "navigation.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace quorvel::bench {

// The command-line switch that makes the benchmark program measure one path
// in a fresh process: --peak-path Form2|Form3 <file> <saved file>.
inline constexpr std::string_view kPeakPathSwitch = "--peak-path";

struct PathPeak
{
    std::uint64_t peakBeforePath = 0; // VmHWM with the window shown, before Browse
    std::uint64_t peak = 0;           // VmHWM after Browse, Run and Save
    std::uint64_t savedBytes = 0;
};

// In this process: opens the window, browses file, types the password, runs
// and saves to saved, then prints what it measured. Returns the exit code.
int runPathPeakHere(CipherWindowKind kind, const std::filesystem::path& file,
                    const std::filesystem::path& saved);

// Runs the path in a child process of this program, so that nothing this
// process did before counts in the peak. Throws std::runtime_error on failure.
PathPeak measurePathPeak(CipherWindowKind kind, const std::filesystem::path& file,
                         const std::filesystem::path& saved);

} // namespace quorvel::bench
