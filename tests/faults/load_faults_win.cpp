// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_reason_win.h"
#include "load_faults.h"

#include <windows.h>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

// Opens file as another program would that shares it with nobody.
void holdAlone(const fs::path& file, HeldOpen& held)
{
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot hold the file open");
    held.add([handle] { CloseHandle(handle); });
}

LoadFault deviceName(const char* caseName, const char* name)
{
    return LoadFault{
        caseName, [name](const ScratchFolder& d, HeldOpen&) { return d.path() / name; }, nullptr,
        std::string("Cannot open ") + name + ": Windows keeps this name for a device."};
}

} // namespace

// Windows has no list of a process's open files to look at; an open that
// shares nothing fails while any handle is open, this process's or not.
std::vector<std::string> openHandlesOn(const fs::path& file)
{
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return {};
    }
    if (GetLastError() == ERROR_SHARING_VIOLATION)
        return {"open"};
    return {};
}

std::vector<LoadFault> systemLoadFaults()
{
    return {
        LoadFault{"missing",
                  [](const ScratchFolder& d, HeldOpen&) { return d.path() / "notes.txt"; }, nullptr,
                  "Cannot open notes.txt: " + errorReason(ERROR_FILE_NOT_FOUND)},
        LoadFault{"removed_after_the_dialog",
                  [](const ScratchFolder& d, HeldOpen&) { return d.write("notes.txt", "notes"); },
                  [](const fs::path& chosen) { fs::remove(chosen); },
                  "Cannot open notes.txt: " + errorReason(ERROR_FILE_NOT_FOUND)},
        LoadFault{"held_alone_by_another_program",
                  [](const ScratchFolder& d, HeldOpen& held) {
                      const fs::path file = d.write("notes.txt", "notes");
                      holdAlone(file, held);
                      return file;
                  },
                  nullptr, "Cannot open notes.txt: another program is using it."},
        deviceName("device_con_txt", "con.txt"),
        deviceName("device_NUL", "NUL"),
        deviceName("device_com1_txt", "com1.txt"),
    };
}

} // namespace quorvel::testing
