// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_message.h"

#include <system_error>

namespace quorvel {

std::string fileMessage(std::string_view verb, const std::filesystem::path& file,
                        std::string_view reason)
{
    // The last component is what the user picked; a path that ends in a
    // separator has none, so it is named whole.
    const std::filesystem::path name = file.has_filename() ? file.filename() : file;
    const std::u8string shown = name.u8string();
    std::string message;
    message.append(verb).append(" ").append(shown.begin(), shown.end()).append(": ").append(reason);
    if (message.back() != '.')
        message.push_back('.');
    return message;
}

std::string errnoReason(int error)
{
    return std::generic_category().message(error);
}

} // namespace quorvel
