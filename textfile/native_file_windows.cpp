/*
 * Opens and reads files through the Windows calls, and tells before a save whether its path would
 * be refused. Both open() and saveRefusal() first turn away device names, then pass the path
 * through systemPath(), and report a refusal as words for the user. An opened file keeps its
 * handle as an integer that read() and close() cast back. saveRefusal() only looks at attributes,
 * so its answer holds for that moment and the save itself can still fail.
 */
#include "native_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <windows.h>

namespace quorvel {
namespace {

constexpr std::string_view kFolder = "it is a folder, not a file";
constexpr std::string_view kNotRegular = "it is not a regular file";
constexpr std::string_view kDeviceName = "Windows keeps this name for a device";
constexpr std::string_view kNoFolder = "its folder does not exist";

// The system's wording for an error code, such as "Access is denied.".
std::string systemReason(DWORD error)
{
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the call stores the address of its own buffer in text, hence the cast;
    // LocalFree() below releases it. IGNORE_INSERTS leaves placeholders such as %1 alone, as no
    // arguments are given for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (length > 0) {
        // The first call only measures the UTF-8 size, the second fills the string. length leaves
        // out the terminating null, so size does too.
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0,
                                             nullptr, nullptr);
        reason.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), size,
                            nullptr, nullptr);
    }
    LocalFree(text);
    // System messages end in a line break, which would split a sentence built around the reason.
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

// Whether Windows takes the last component of file for a device: CON, PRN,
// AUX, NUL, COM1-9 and LPT1-9, in any case, with or without an extension
// and with spaces before it ("nul.txt", "Com1 .log").
bool isDeviceName(const std::filesystem::path& file)
{
    std::wstring stem = file.filename().native();
    // Cut at the first dot, not the last: "nul.tar.gz" gives "nul". Without a dot, find() returns
    // npos and the whole name stays.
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
    // The size test comes first so that stem[3] exists; it also lets "COM10" through as an
    // ordinary name, and the digit range does so for "COM0".
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
           stem[3] >= L'1' && stem[3] <= L'9';
}

// The path as the file calls take it: absolute and with the \\?\ prefix,
// which lifts the 260 character limit of plain paths.
std::wstring systemPath(const std::filesystem::path& file)
{
    const std::wstring& given = file.native();
    if (given.starts_with(L"\\\\?\\") || given.starts_with(L"\\\\.\\"))
        return given;
    // Made absolute first because the prefix turns off the handling of "." and "..", relative
    // paths and forward slashes. This call returns the size with the terminating null, the next
    // the length without it: 9, then 8 for "C:\a.txt".
    const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return given;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    // A result of needed or more means the path outgrew the buffer, as when the current folder
    // changed between the calls.
    if (length == 0 || length >= needed)
        return given;
    full.resize(length);
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// False also when the attributes can't be read, so open() then keeps the system's own reason.
bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

InputFile::Opened InputFile::open(const std::filesystem::path& file)
{
    if (isDeviceName(file))
        return {std::nullopt, std::string(kDeviceName)};
    const std::wstring path = systemPath(file);
    // Other programs may go on reading and writing the file meanwhile; one
    // that holds it exclusively makes the open fail with the system's reason.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED && isFolder(path))
            return {std::nullopt, std::string(kFolder)};
        return {std::nullopt, systemReason(error)};
    }
    InputFile opened(reinterpret_cast<std::intptr_t>(handle), 0);

    if (GetFileType(handle) != FILE_TYPE_DISK)
        return {std::nullopt, std::string(kNotRegular)};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size))
        return {std::nullopt, systemReason(GetLastError())};
    // Size at the time of opening; as writers are let in, the file may grow or shrink before it is
    // read.
    opened.size_ = static_cast<std::uint64_t>(size.QuadPart);
    return {std::move(opened), {}};
}

std::optional<std::size_t> InputFile::read(char* data, std::size_t room)
{
    // Keeps the count within ReadFile's 32 bits; a larger room is filled over several calls.
    constexpr std::size_t kLargestRead = 1u << 30;
    DWORD got = 0;
    if (!ReadFile(handleOf(handle_), data, static_cast<DWORD>(std::min(room, kLargestRead)), &got,
                  nullptr)) {
        const DWORD error = GetLastError();
        if (error == ERROR_HANDLE_EOF)
            return 0;
        failure_ = systemReason(error);
        return std::nullopt;
    }
    return got;
}

void InputFile::close()
{
    if (handle_ != -1)
        CloseHandle(handleOf(handle_));
    // Marks the file closed, so that a later call can't close a handle value the system has since
    // given out again.
    handle_ = -1;
}

std::optional<std::string> saveRefusal(const std::filesystem::path& file)
{
    if (isDeviceName(file))
        return std::string(kDeviceName);
    DWORD attributes = GetFileAttributesW(systemPath(file).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return std::string(kFolder);
        // Gives a read-only file the same wording as a denied open.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return systemReason(ERROR_ACCESS_DENIED);
        return std::nullopt;
    }
    DWORD error = GetLastError();
    // A folder on the way is missing, whereas ERROR_FILE_NOT_FOUND below means only the last name
    // is: a new file, if its folder can take it.
    if (error == ERROR_PATH_NOT_FOUND)
        return std::string(kNoFolder);
    if (error != ERROR_FILE_NOT_FOUND)
        return systemReason(error);

    // A bare name such as "a.txt" has no parent path and belongs to the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    attributes = GetFileAttributesW(systemPath(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::string(kNoFolder);
        return systemReason(error);
    }
    // The parent exists but is itself a file, so nothing can be saved beneath it.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return std::string(kNoFolder);
    return std::nullopt;
}

} // namespace quorvel
