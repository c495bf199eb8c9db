// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_code_page.h"

#include <windows.h>

namespace quorvel {

CodePageConverter codePageConverter(unsigned windowsCodePage)
{
    CPINFO info{};
    if (!GetCPInfo(windowsCodePage, &info))
        return {};
    return CodePageConverter{
        info.MaxCharSize == 1, [windowsCodePage](unsigned char byte) -> std::optional<char16_t> {
            const char in = static_cast<char>(byte);
            wchar_t out[2] = {};
            if (MultiByteToWideChar(windowsCodePage, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1)
                return std::nullopt;
            return static_cast<char16_t>(out[0]);
        }};
}

CodePageConverter systemCodePage()
{
    return codePageConverter(GetACP());
}

} // namespace quorvel
