// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sample_files.h"

namespace quorvel::bench {

// Shown for information: a new text put into a box and painted, beside
// copying its bytes once; and the same text put in again, beside comparing
// two equal copies of it, which is what the box's check for a change costs.
void registerSetTextCases(SampleFiles& samples);

} // namespace quorvel::bench
