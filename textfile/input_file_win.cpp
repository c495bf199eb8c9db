// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_message.h"
#include "input_file.h"
#include "system_path_win.h"

#include <algorithm>

namespace quorvel {
namespace {

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

InputFile::Opened InputFile::open(const std::filesystem::path& file)
{
    if (isDeviceName(file))
        return {std::nullopt, std::string(kReasonDeviceName)};
    const std::wstring path = systemPath(file);
    // Other programs may go on reading and writing the file meanwhile; one
    // that holds it exclusively makes the open fail with the system's reason.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Taken before isFolder() runs, since further system calls could replace the thread's last
        // error.
        const DWORD error = GetLastError();
        // Without FILE_FLAG_BACKUP_SEMANTICS, CreateFileW refuses a folder with the same code as a
        // file the user may not read; a second look tells them apart.
        if (error == ERROR_ACCESS_DENIED && isFolder(path))
            return {std::nullopt, std::string(kReasonFolder)};
        return {std::nullopt, fileErrorReason(error)};
    }
    InputFile opened(reinterpret_cast<std::intptr_t>(handle), 0);

    // Pipes and consoles can be opened by path too, but have no length to ask for below.
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return {std::nullopt, std::string(kReasonNotRegular)};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size))
        return {std::nullopt, fileErrorReason(GetLastError())};
    opened.size_ = static_cast<std::uint64_t>(size.QuadPart);
    return {std::move(opened), {}};
}

std::optional<std::size_t> InputFile::read(char* data, std::size_t room)
{
    // ReadFile counts in 32 bits: a room of 4 GiB would be cast to 0 and look like the end of the
    // file.
    constexpr std::size_t kLargestRead = 1u << 30;
    DWORD got = 0;
    if (!ReadFile(handleOf(handle_), data, static_cast<DWORD>(std::min(room, kLargestRead)), &got,
                  nullptr)) {
        const DWORD error = GetLastError();
        // The end of the file is 0 bytes, not a failure; only real failures set failure_ and
        // return nothing.
        if (error == ERROR_HANDLE_EOF)
            return 0;
        failure_ = fileErrorReason(error);
        return std::nullopt;
    }
    return got;
}

void InputFile::close()
{
    // INVALID_HANDLE_VALUE is -1 as an integer, so a second call does nothing.
    if (handle_ != -1)
        CloseHandle(handleOf(handle_));
    handle_ = -1;
}

} // namespace quorvel
