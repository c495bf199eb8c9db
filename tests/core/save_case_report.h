// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace quorvel::testing {

// What a save did, as the tables of save cases (save_cases_unix_test.cpp,
// save_cases_win_test.cpp) read it.
struct SaveOutcome
{
    std::string message; // "saved" when it saved
    std::string folder;  // what the folder holds afterwards
    std::string file;    // "same" (written in place), "new" (replaced), "created"
};

// The outcome and what became of the file's identity, one line each, so
// that a failed case shows every difference at once.
inline std::string report(const SaveOutcome& outcome, const std::string& identity)
{
    return "message: " + outcome.message + "\nfolder: " + outcome.folder +
           "\nfile: " + outcome.file + "\nidentity: " + identity + "\n";
}

// The items sorted and joined with separator between them.
inline std::string sortedList(std::vector<std::string> items, const std::string& separator)
{
    std::sort(items.begin(), items.end());
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : separator) + item;
    return joined;
}

} // namespace quorvel::testing
