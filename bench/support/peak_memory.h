// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel::bench {

// The most memory this process has had resident so far (VmHWM), in bytes;
// 0 when the system does not say.
std::uint64_t peakResidentBytes();

// Starts the count of peakResidentBytes() over from what is resident now
// (Linux's clear_refs); false when the system can't.
bool resetPeakResident();

// The memory this process has resident now (VmRSS), in bytes; 0 when the
// system does not say.
std::uint64_t residentBytes();

// bytes in MiB, as the memory figures are printed.
double mebibytes(std::uint64_t bytes);

// bytes over the size of the text they were held for.
double overSize(std::uint64_t bytes, std::size_t size);

} // namespace quorvel::bench
