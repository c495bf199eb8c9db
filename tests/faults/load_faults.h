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

// Files a case keeps open while the window loads, as another program
// would, closed at its end.
class HeldOpen
{
  public:
    HeldOpen() = default;
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    ~HeldOpen()
    {
        for (const auto& close : closers_)
            close();
    }
    void add(std::function<void()> close) { closers_.push_back(std::move(close)); }

  private:
    std::vector<std::function<void()>> closers_;
};

// A file the user picks that the window must refuse to load.
struct LoadFault
{
    const char* name;
    // Prepares the folder and returns the path the user picks.
    std::function<std::filesystem::path(const ScratchFolder&, HeldOpen&)> make;
    // Runs once the dialog has closed, before the window loads the file.
    std::function<void(const std::filesystem::path&)> between;
    std::string message;
};

inline void PrintTo(const LoadFault& c, std::ostream* out)
{
    *out << c.name;
}

// The cases only this system has, or whose reason is in its own words
// (load_faults_unix.cpp, load_faults_win.cpp).
std::vector<LoadFault> systemLoadFaults();

// What of this process still has file open, in the system's terms: two
// equal answers before and after a load mean it left nothing open.
std::vector<std::string> openHandlesOn(const std::filesystem::path& file);

} // namespace quorvel::testing
