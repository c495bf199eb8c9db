// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_code_page.h"

namespace quorvel {

// Windows' code page of that number, converted one byte at a time by
// Windows itself; a converter that gives nothing when Windows has no such
// code page.
CodePageConverter windowsCodePage(unsigned number);

} // namespace quorvel
