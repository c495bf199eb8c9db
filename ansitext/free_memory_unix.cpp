// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_memory.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace quorvel {
namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

// The first number in file, or nothing ("max" says there is no limit).
std::optional<std::uint64_t> numberIn(const std::string& file)
{
    std::ifstream in(file);
    std::uint64_t value = 0;
    if (in >> value)
        return value;
    return std::nullopt;
}

// The value of "name value" in a file of such lines (memory.stat), or 0.
std::uint64_t fieldOf(const std::string& file, const std::string& name)
{
    std::ifstream in(file);
    std::string field;
    std::uint64_t value = 0;
    while (in >> field >> value)
        if (field == name)
            return value;
    return 0;
}

// MemAvailable: what the kernel can give without swapping, page cache that
// can be dropped included.
std::uint64_t systemAvailable()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string field;
    while (meminfo >> field) {
        std::uint64_t kib = 0;
        if (field == "MemAvailable:" && meminfo >> kib)
            return kib * 1024;
        meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return kUnknown;
}

// What a control group (a container, a systemd slice) still lets its
// processes take: its limit less what it uses, the file pages it could drop
// not counted as used. Version 2 groups are "0::/path", version 1 memory
// groups "N:memory:/path" in /proc/self/cgroup; the groups above count too.
std::uint64_t groupAvailable()
{
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    std::uint64_t least = kUnknown;
    while (std::getline(groups, line)) {
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const bool unified = controllers.empty();
        if (!unified && controllers != "memory")
            continue;
        const std::string root = unified ? "/sys/fs/cgroup" : "/sys/fs/cgroup/memory";
        const std::string limitFile = unified ? "/memory.max" : "/memory.limit_in_bytes";
        const std::string usageFile = unified ? "/memory.current" : "/memory.usage_in_bytes";
        const std::string dropped = unified ? "inactive_file" : "total_inactive_file";
        for (std::string path = line.substr(second + 1);;) {
            const std::string folder = root + (path == "/" ? "" : path);
            const std::optional<std::uint64_t> limit = numberIn(folder + limitFile);
            const std::optional<std::uint64_t> usage = numberIn(folder + usageFile);
            if (limit && usage) {
                const std::uint64_t used =
                    *usage - std::min(*usage, fieldOf(folder + "/memory.stat", dropped));
                least = std::min(least, *limit > used ? *limit - used : 0);
            }
            if (path.empty() || path == "/")
                break;
            path = path.substr(0, std::max<std::size_t>(1, path.rfind('/')));
        }
    }
    return least;
}

} // namespace

bool systemHasMemory(std::uint64_t bytes, std::initializer_list<std::uint64_t> blocks)
{
    // A 64-bit address space holds every block; a 32-bit one is left to the
    // allocation itself, which fails cleanly.
    (void)blocks;
    return bytes <= std::min(systemAvailable(), groupAvailable());
}

} // namespace quorvel
