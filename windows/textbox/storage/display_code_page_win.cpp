// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_code_page_win.h"

#include <windows.h>

namespace quorvel {

// On failure the converter is empty and not single-byte, which makes CodePageTable fall back to
// Windows-1252.
CodePageConverter windowsCodePage(unsigned number)
{
    CPINFO info{};
    if (!GetCPInfo(number, &info))
        return {};
    return CodePageConverter{
        info.MaxCharSize == 1, [number](unsigned char byte) -> std::optional<char16_t> {
            const char in = static_cast<char>(byte);
            wchar_t out[2] = {};
            // The flag makes an invalid byte fail instead of giving a substitute. Anything but
            // exactly one UTF-16 unit counts as unassigned.
            if (MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1)
                return std::nullopt;
            return static_cast<char16_t>(out[0]);
        }};
}

CodePageConverter systemCodePage()
{
    return windowsCodePage(GetACP());
}

} // namespace quorvel
