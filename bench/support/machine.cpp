/*
 * Puts together one line of text from the number of processors online, the first model name in
 * /proc/cpuinfo and the build type.
 */
#include "machine.h"

#include <fstream>
#include <unistd.h>

namespace quorvel::bench {

std::string machineDescription()
{
    std::string model = "unknown processor";
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.starts_with("model name")) {
            // Skips the colon and the blank after it. Without such a line the text set above
            // stays.
            model = line.substr(line.find(':') + 2);
            break;
        }
    return std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " cores online (" + model + "), " +
           QUORVEL_BUILD_TYPE + " build";
}

} // namespace quorvel::bench
