// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sparse_file.h"

#include <system_error>
#include <windows.h>
#include <winioctl.h>

namespace quorvel::testing {
namespace {

[[noreturn]] void fail(const char* what, const std::filesystem::path& file)
{
    const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
    throw std::filesystem::filesystem_error(what, file, error);
}

} // namespace

// The C runtime grows a file by writing zeros; the file is marked sparse
// and its end set instead, so that Windows (and wine) leave the new part
// unwritten.
void growSparse(const std::filesystem::path& file, std::uint64_t size)
{
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail("cannot open the file to grow it", file);
    DWORD returned = 0;
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool grown =
        DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr) &&
        SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!grown) {
        SetLastError(error);
        fail("cannot grow the file", file);
    }
}

} // namespace quorvel::testing
