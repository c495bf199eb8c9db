// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>

namespace quorvel::fuzz {

[[noreturn]] inline void propertyViolated(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property violated: %s\n", file, line, condition);
    std::abort();
}

} // namespace quorvel::fuzz

// Like assert, but also in release builds: libFuzzer keeps the input that
// made it abort.
#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void(0) : ::quorvel::fuzz::propertyViolated(#condition, __FILE__, __LINE__))
