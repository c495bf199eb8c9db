#include "path_peak.h"

#include "child_process.h"
#include "peak_memory.h"
#include "step_bench.h"
#include "window_names.h"
#include "window_session.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

namespace quorvel::bench {

int runPathPeakHere(CipherWindowKind kind, const std::filesystem::path& file,
                    const std::filesystem::path& saved)
{
    try {
        WindowSession session(kind);
        const std::uint64_t before = peakResidentBytes();
        session.browse(file);
        session.typePassword(QString::fromLatin1(kPassword));
        session.run();
        session.save(saved);
        const std::uint64_t peak = peakResidentBytes();
        std::cout << "peak_before=" << before << " peak=" << peak
                  << " saved=" << std::filesystem::file_size(saved) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cout << error.what() << std::endl;
        return 1;
    }
}

PathPeak measurePathPeak(CipherWindowKind kind, const std::filesystem::path& file,
                         const std::filesystem::path& saved)
{
    const testing::ProgramRun run = testing::runProgram(
        {std::filesystem::read_symlink("/proc/self/exe").string(), std::string(kPeakPathSwitch),
         windowName(kind), file.string(), saved.string()});
    // The child says on its output why it failed.
    if (!run.succeeded)
        throw std::runtime_error("the measuring process failed: " + run.output);
    unsigned long long before = 0;
    unsigned long long peak = 0;
    unsigned long long savedBytes = 0;
    if (std::sscanf(run.output.c_str(), "peak_before=%llu peak=%llu saved=%llu", &before, &peak,
                    &savedBytes) != 3 ||
        peak == 0)
        throw std::runtime_error("unexpected output of the measuring process: " + run.output);
    return PathPeak{before, peak, savedBytes};
}

} // namespace quorvel::bench
