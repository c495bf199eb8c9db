// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class ScratchFolder
{
  public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }
    // Writes bytes to the file name (relative to the folder) and returns its path.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const;
    // The names of everything directly in the folder, sorted.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

// The whole content of file; throws std::runtime_error when it can't be read.
std::string readBytes(const std::filesystem::path& file);

} // namespace quorvel::testing
