// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sample_files.h"

#include <string>
#include <string_view>

namespace quorvel::bench {

// The switch that makes bench_core a measuring child: --load-peak FILE loads
// FILE into txtBEfore as the program does and prints the memory the process
// had resident before and its peak after. Returns the exit code.
inline constexpr std::string_view kLoadPeakSwitch = "--load-peak";
int loadPeakMain(int argc, char** argv);

// The peak memory of loading a file of size bytes into txtBEfore, measured
// in a child: the whole peak over the file's size, for information, and
// what the load added to the memory the process had resident before over
// the file's size, held to a target.
void registerLoadPeak(SampleFiles& samples, std::size_t size, const std::string& sizeName,
                      testing::SampleKind breaks);

} // namespace quorvel::bench
