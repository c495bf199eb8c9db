// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_memory.h"

#include <algorithm>
#include <limits>
#include <vector>
#include <windows.h>

namespace quorvel {
namespace {

// Whether a free range of the address space is there for every block at
// once: each is reserved (no memory is committed) and then given back.
bool addressSpaceHolds(std::initializer_list<std::uint64_t> blocks)
{
    std::vector<void*> reserved;
    bool holds = true;
    for (const std::uint64_t block : blocks) {
        if (block == 0)
            continue;
        if (block > std::numeric_limits<SIZE_T>::max()) {
            holds = false;
            break;
        }
        void* const range =
            VirtualAlloc(nullptr, static_cast<SIZE_T>(block), MEM_RESERVE, PAGE_NOACCESS);
        if (range == nullptr) {
            holds = false;
            break;
        }
        reserved.push_back(range);
    }
    for (void* const range : reserved)
        VirtualFree(range, 0, MEM_RELEASE);
    return holds;
}

} // namespace

bool systemHasMemory(std::uint64_t bytes, std::initializer_list<std::uint64_t> blocks)
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) {
        // The physical memory free or holding pages the system can drop, and
        // what the system can still commit to this process (memory and page
        // file): the first keeps the text from being paged out, the second
        // the allocation from failing.
        if (bytes > std::min(status.ullAvailPhys, status.ullAvailPageFile))
            return false;
    }
    return addressSpaceHolds(blocks);
}

} // namespace quorvel
