#pragma once

#include <cstdint>
#include <filesystem>

namespace quorvel::bench {

// What the load-peak program measured for one file.
struct LoadPeak
{
    std::uint64_t loadedBytes = 0;    // the text in txtBEfore afterwards
    std::uint64_t peakBeforeLoad = 0; // the program's own peak before loading
    std::uint64_t peakAfterLoad = 0;  // the peak with the load
};

// Runs the load-peak program on file in a child process and reads what it
// printed. Throws std::runtime_error when it fails.
LoadPeak measureLoadPeak(const std::filesystem::path& program, const std::filesystem::path& file);

} // namespace quorvel::bench
