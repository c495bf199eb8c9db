#include "load_peak.h"

#include "child_process.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace quorvel::bench {

LoadPeak measureLoadPeak(const std::filesystem::path& program, const std::filesystem::path& file)
{
    const testing::ProgramRun run = testing::runProgram({program.string(), file.string()});
    if (!run.succeeded)
        throw std::runtime_error(program.string() + " failed on " + file.string());
    unsigned long long loaded = 0;
    unsigned long long before = 0;
    unsigned long long after = 0;
    if (std::sscanf(run.output.c_str(), "loaded=%llu peak_before=%llu peak=%llu", &loaded, &before,
                    &after) != 3 ||
        after == 0)
        throw std::runtime_error("unexpected output from " + program.string() + ": " + run.output);
    return LoadPeak{loaded, before, after};
}

} // namespace quorvel::bench
