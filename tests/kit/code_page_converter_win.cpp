// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_page_converter.h"
#include "windows_code_page_win.h"

namespace quorvel::testing {

CodePageConverter codePageConverter(unsigned number)
{
    return windowsCodePage(number);
}

} // namespace quorvel::testing
