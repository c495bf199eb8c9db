// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scratch_folder.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::testing {

// A file the load refuses, or a target the save refuses, with the message
// the user reads. Cases that only one system has, or whose reason is the
// system's own wording, come from that system's file
// (file_cases_unix.cpp, file_cases_win.cpp).
struct FileCase
{
    const char* name;
    // Prepares the scratch folder and returns the path the user picks.
    std::function<std::filesystem::path(const ScratchFolder&)> make;
    std::string message;
};

inline void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<FileCase> systemLoadRefusals();
std::vector<FileCase> systemSaveFailures();

} // namespace quorvel::testing
