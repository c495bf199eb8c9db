// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel {

// "<verb> <file name>: <reason>." as the user reads it in a message box, in UTF-8.
std::string fileMessage(std::string_view verb, const std::filesystem::path& file,
                        std::string_view reason);

// Reasons that every system words alike.
inline constexpr std::string_view kReasonFolder = "it is a folder, not a file";
inline constexpr std::string_view kReasonNotRegular = "it is not a regular file";
inline constexpr std::string_view kReasonNoFolder = "its folder does not exist";

// The system's wording for an errno value, such as "Permission denied".
std::string errnoReason(int error);

} // namespace quorvel
