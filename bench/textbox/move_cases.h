// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sample_files.h"

namespace quorvel::bench {

// Every move of both boxes on every kind of text at every size in
// kMoveSizes, each held to kMoveTarget.
void registerMoveCases(SampleFiles& samples);

} // namespace quorvel::bench
