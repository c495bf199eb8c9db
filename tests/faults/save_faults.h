// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fault_window.h"
#include "scratch_folder.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::testing {

// A target the user picks that the window must refuse to save to.
struct SaveFault
{
    const char* name;
    SaveRunner runner;
    // Prepares the folder and returns the path the user picks.
    std::function<std::filesystem::path(const ScratchFolder&)> make;
    std::string message;
};

inline void PrintTo(const SaveFault& c, std::ostream* out)
{
    *out << c.name;
}

// A folder named name in d with one file in it; returns its path.
inline std::filesystem::path folderWithAFile(const ScratchFolder& d, const std::string& name)
{
    const std::filesystem::path made = d.path() / name;
    std::filesystem::create_directory(made);
    d.write(name + "/keep.txt", "keep me");
    return made;
}

// The cases only this system has, or whose reason is in its own words
// (save_faults_unix.cpp, save_faults_win.cpp).
std::vector<SaveFault> systemSaveFaults();

} // namespace quorvel::testing
