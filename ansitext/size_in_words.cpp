// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_in_words.h"

#include <cstdio>

namespace quorvel {

std::string sizeInWords(std::uint64_t bytes)
{
    if (bytes < 1000)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    const auto size = static_cast<double>(bytes);
    // The largest input gives "18446744.1 TB", well within the 32 bytes.
    char words[32];
    // Each bound lies where rounding would print 1000 of the smaller unit: 999,499 gives "999 kB",
    // while 999,500 moves on to "1 MB".
    if (bytes < 999'500)
        std::snprintf(words, sizeof words, "%.0f kB", size / 1e3);
    else if (bytes < 999'500'000)
        std::snprintf(words, sizeof words, "%.0f MB", size / 1e6);
    else if (bytes < 999'950'000'000)
        std::snprintf(words, sizeof words, "%.1f GB", size / 1e9);
    else
        std::snprintf(words, sizeof words, "%.1f TB", size / 1e12);
    return words;
}

} // namespace quorvel
