// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sample_files.h"

namespace quorvel::bench {

// The memory a box holds for a large text once it has been shown, moved to
// its end, edited and read back whole: the text and one copy of it built for
// reading, so at most about twice the text. One case a kind of text and size.
void registerMemoryCases(SampleFiles& samples);

} // namespace quorvel::bench
