// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <windows.h>

namespace quorvel {

// What the Windows file calls of the load and the save share.

inline constexpr std::string_view kReasonDeviceName = "Windows keeps this name for a device";

// The system's wording for an error code, such as "Access is denied.".
std::string systemReason(DWORD error);

// Whether Windows takes the last component of file for a device: CON, PRN,
// AUX, NUL, COM1-9 and LPT1-9, in any case, with or without an extension
// and with spaces before it ("nul.txt", "Com1 .log").
bool isDeviceName(const std::filesystem::path& file);

// The path as the file calls take it: absolute and with the \\?\ prefix,
// which lifts the 260 character limit of plain paths.
std::wstring systemPath(const std::filesystem::path& file);

bool isFolder(const std::wstring& path);

} // namespace quorvel
