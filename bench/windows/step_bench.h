// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sample_files.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvel::bench {

struct TextSize
{
    std::size_t bytes;
    const char* name;
    int iterations; // fewer for the large files, to keep the run short
};

// Browse, Run and Save of both working windows at every size, with and
// without line breaks, each beside its plain baseline and held to its
// target; for information, a run whose output equals what txtAfter holds,
// and Browse and Save through Qt's own dialog beside the same step with the
// scripted one.
void registerStepBenchmarks(SampleFiles& samples, std::span<const TextSize> sizes);

} // namespace quorvel::bench
