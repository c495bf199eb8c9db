// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

// A regular file opened for reading through the system's own calls, closed
// when the object goes (input_file_unix.cpp, input_file_win.cpp). Every
// reason is in words for the user, in UTF-8.
class InputFile
{
  public:
    struct Opened;

    // Opens file for reading, without waiting on it. Anything but a regular
    // file is refused before a byte is read: a folder, a device (also a name
    // that the system keeps for one), a pipe.
    static Opened open(const std::filesystem::path& file);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    ~InputFile();

    // The size the file had when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads at most room bytes into data; returns how many, 0 at the end of
    // the file, or nothing on a failure, whose reason failure() then holds.
    std::optional<std::size_t> read(char* data, std::size_t room);
    const std::string& failure() const { return failure_; }

  private:
    InputFile(std::intptr_t handle, std::uint64_t size) : handle_(handle), size_(size) {}
    void close();

    std::intptr_t handle_; // a file descriptor or a Windows HANDLE
    std::uint64_t size_;
    std::string failure_;
};

struct InputFile::Opened
{
    std::optional<InputFile> file; // the open file, or nothing
    std::string reason;            // why it could not be opened
};

} // namespace quorvel
