// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_code_page.h"

namespace quorvel {

// Qt runs every program on Linux in a UTF-8 locale, which has no single-byte
// code page.
CodePageConverter systemCodePage()
{
    return {};
}

} // namespace quorvel
