// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "navigation.h"
#include "sample_files.h"

#include <filesystem>
#include <string_view>

namespace quorvel::bench {

// The command-line switches that make the benchmark program a measuring
// child: --peak-path Form2|Form3 <file> <saved file> edited|unedited
// measures the memory of five whole paths in one window, with or without an
// edit of txtBEfore after each Browse; --empty-window that of an empty Qt
// window.
inline constexpr std::string_view kPeakPathSwitch = "--peak-path";
inline constexpr std::string_view kEmptyWindowSwitch = "--empty-window";

// In this process: opens the window, then five times browses file, types a
// character into txtBEfore when edit is "edited", types a password, runs and
// saves to saved; then prints what it measured, the peaks of the first and
// of the fifth cycle among it. Returns the exit code.
int runPathPeakHere(CipherWindowKind kind, const std::filesystem::path& file,
                    const std::filesystem::path& saved, std::string_view edit);
// In this process: shows one empty window of a working window's size, then
// prints what it measured. Returns the exit code.
int runEmptyWindowHere();

// Each measured in a child process of this program, so that nothing this
// process did before counts: for both windows, on files with and without
// line breaks of size bytes, the peak of five whole paths in one window,
// whole (for information), and of the first and the fifth path, each less
// what the window had resident before the first Browse (held to 2.1x the
// file), with and without an edit; and what the window has resident before
// Browse beside an empty Qt window (held to 1.3x).
void registerMemoryCases(SampleFiles& samples, std::size_t size, const char* sizeName);

} // namespace quorvel::bench
