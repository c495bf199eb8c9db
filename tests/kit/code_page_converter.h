// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display_code_page.h"

namespace quorvel::testing {

// Windows' code page of that number as this system converts it: through
// Windows' own calls there (code_page_converter_win.cpp), through iconv on
// Linux (code_page_converter_unix.cpp); a converter that gives nothing when
// the system has no such code page.
CodePageConverter codePageConverter(unsigned windowsCodePage);

} // namespace quorvel::testing
