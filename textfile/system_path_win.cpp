// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_path_win.h"

#include <array>

namespace quorvel {

// Turns Windows error codes into UTF-8 reasons, and prepares and probes paths for the file calls.
// The two probes that take a wide string pass it to Windows unchanged, so a caller with a long
// path runs systemPath on it first. The device name check works on the text of the name alone and
// never asks the system.
std::string systemReason(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (length > 0) {
        // The first call only measures. The length given leaves out the terminating null, so size
        // does too and the string gets no stray null.
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                             nullptr, nullptr);
        reason.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), size,
                            nullptr, nullptr);
    }
    // FormatMessageW allocated this buffer; after a failure text is still null, which LocalFree
    // accepts.
    LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

std::string fileErrorReason(DWORD error)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return std::string(kReasonInUse);
    return systemReason(error);
}

bool heldByAnotherProgram(const std::wstring& path)
{
    // Replacing a file takes the right to delete it, which a program that
    // has it open without sharing that right keeps from everyone else.
    const HANDLE handle =
        CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
}

bool isDeviceName(const std::filesystem::path& file)
{
    std::wstring stem = file.filename().native();
    // Cuts at the first dot, so "Com1 .log" becomes "Com1 ", then "Com1" and at last "COM1";
    // without a dot the whole name stays.
    stem = stem.substr(0, stem.find(L'.'));
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    for (wchar_t& c : stem)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    constexpr std::array<std::wstring_view, 4> plain{L"CON", L"PRN", L"AUX", L"NUL"};
    for (std::wstring_view name : plain)
        if (stem == name)
            return true;
    // The size test comes first so that stem[3] exists; it also keeps "COM10" from matching.
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
           stem[3] >= L'1' && stem[3] <= L'9';
}

std::wstring systemPath(const std::filesystem::path& file)
{
    const std::wstring& given = file.native();
    if (given.starts_with(L"\\\\?\\") || given.starts_with(L"\\\\.\\"))
        return given;
    const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return given;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    // The measured size counts the terminating null, the written length does not: "C:\a.txt" needs
    // 9 and gives 8. A length of needed or more means the path no longer fitted, so full can't be
    // used.
    if (length == 0 || length >= needed)
        return given;
    full.resize(length);
    // A network path swaps its two leading backslashes for the UNC form: "\\server\share" becomes
    // "\\?\UNC\server\share".
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace quorvel
