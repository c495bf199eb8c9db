// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sample_files.h"

namespace quorvel::bench {

// Every move in the boxes of the real windows, at every size in kMoveSizes,
// each held to kMoveTarget: txtBEfore of both windows holding a file with
// and without line breaks, and txtAfter of both after a run (a multi-line
// box in Form3, a single-line one in Form2).
void registerWindowMoves(SampleFiles& samples);

} // namespace quorvel::bench
