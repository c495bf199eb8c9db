// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_names.h"

namespace quorvel::bench {

const char* windowName(CipherWindowKind kind)
{
    // Any kind other than Encrypt is named Form3.
    return kind == CipherWindowKind::Encrypt ? "Form2" : "Form3";
}

std::optional<CipherWindowKind> windowKindNamed(std::string_view name)
{
    // Compares with windowName(), so both directions share one spelling. The match is exact:
    // "form2" gives nothing.
    if (name == windowName(CipherWindowKind::Encrypt))
        return CipherWindowKind::Encrypt;
    if (name == windowName(CipherWindowKind::Decrypt))
        return CipherWindowKind::Decrypt;
    return std::nullopt;
}

} // namespace quorvel::bench
