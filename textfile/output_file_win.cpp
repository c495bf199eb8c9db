// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_message.h"
#include "output_file.h"
#include "system_path_win.h"

#include <aclapi.h>
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace quorvel {

struct OutputFile::State
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool inPlace = false;
    bool replacesAFile = false;
    std::wstring target;    // the file the user named, as the calls take it
    std::wstring temporary; // the replacement's name while it has one of its own
    std::uint64_t written = 0;

    ~State()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (!temporary.empty())
            DeleteFileW(temporary.c_str());
    }
};

namespace {

using State = OutputFile::State;

SaveFailure failed(DWORD error, FileLeft left = FileLeft::AsItWas)
{
    SaveFailure failure;
    failure.reason = systemReason(error);
    failure.left = left;
    return failure;
}

// A name beside target for a file of the save's own.
std::wstring nameBeside(const std::wstring& target, const wchar_t* ending)
{
    static std::mt19937 random(std::random_device{}());
    constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring name = target.substr(0, target.find_last_of(L'\\') + 1) + L"~quorvel-";
    for (int i = 0; i < 12; ++i)
        name.push_back(kDigits[random() % 16]);
    return name + ending;
}

// How many names the file has; 0 when that can't be told.
DWORD linksOf(const std::wstring& file)
{
    const HANDLE handle = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool told = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    return told ? information.nNumberOfLinks : 0;
}

// What the old file has that its replacement is made with.
constexpr DWORD kCarriedAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// What a new file can't be made with: a file so kept is written in place.
constexpr DWORD kKeptOnlyInPlace =
    FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_ENCRYPTED | FILE_ATTRIBUTE_REPARSE_POINT;

class Handle
{
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Gives replacement the access rules (the DACL) of old; false when old has
// another owner than replacement, or the rules can't be set.
bool copySecurity(HANDLE old, HANDLE replacement)
{
    PSID owner = nullptr;
    PACL rules = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(old, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                        &owner, nullptr, &rules, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    PSID newOwner = nullptr;
    PSECURITY_DESCRIPTOR newDescriptor = nullptr;
    bool copied =
        GetSecurityInfo(replacement, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &newOwner, nullptr,
                        nullptr, nullptr, &newDescriptor) == ERROR_SUCCESS;
    // Giving a file to another owner takes a privilege that a user's programs
    // don't run with.
    copied = copied && EqualSid(owner, newOwner);
    // Rules inherited from the folder are inherited anew; the file's own are copied.
    const SECURITY_INFORMATION inheritance = (control & SE_DACL_PROTECTED)
                                                 ? PROTECTED_DACL_SECURITY_INFORMATION
                                                 : UNPROTECTED_DACL_SECURITY_INFORMATION;
    if (copied)
        copied =
            SetSecurityInfo(replacement, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | inheritance,
                            nullptr, nullptr, rules, nullptr) == ERROR_SUCCESS;
    LocalFree(newDescriptor);
    LocalFree(descriptor);
    return copied;
}

bool copyBytes(const std::wstring& from, const std::wstring& to)
{
    const Handle in(CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr));
    const Handle out(CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    if (in.get() == INVALID_HANDLE_VALUE || out.get() == INVALID_HANDLE_VALUE)
        return false;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(in.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            return false;
        if (got == 0)
            return FlushFileBuffers(out.get());
        DWORD written = 0;
        if (!WriteFile(out.get(), buffer.data(), got, &written, nullptr) || written != got)
            return false;
    }
}

// Copies the alternate data streams of old to replacement; false when one
// can't be copied.
bool copyStreams(const std::wstring& old, const std::wstring& replacement)
{
    WIN32_FIND_STREAM_DATA stream;
    const HANDLE search = FindFirstStreamW(old.c_str(), FindStreamInfoStandard, &stream, 0);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_HANDLE_EOF; // none: not even the file's own
    bool copied = true;
    do {
        const std::wstring name = stream.cStreamName;
        if (name != L"::$DATA")
            copied = copyBytes(old + name, replacement + name);
    } while (copied && FindNextStreamW(search, &stream));
    FindClose(search);
    return copied;
}

// Gives the new file replacement what old has: its creation time, access
// rules and streams (its attributes it was made with); false when one can't
// be carried over, or old has another owner.
bool takeOnIdentity(HANDLE replacement, const std::wstring& old, const std::wstring& name)
{
    const Handle source(CreateFileW(old.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    FILETIME created{};
    return source.get() != INVALID_HANDLE_VALUE &&
           GetFileTime(source.get(), &created, nullptr, nullptr) &&
           SetFileTime(replacement, &created, nullptr, nullptr) &&
           copySecurity(source.get(), replacement) && copyStreams(old, name);
}

} // namespace

void OutputFile::Discard::operator()(State* state) const
{
    delete state;
}

OutputFile::Opened OutputFile::replacement(const std::filesystem::path& file)
{
    std::unique_ptr<State, Discard> state(new State);
    state->target = systemPath(file);
    const DWORD attributes = GetFileAttributesW(state->target.c_str());
    state->replacesAFile = attributes != INVALID_FILE_ATTRIBUTES;
    if (state->replacesAFile) {
        // A replacement would leave the other names with the old text, a
        // link replaced by a file, a compressed or encrypted file by a plain one.
        if (linksOf(state->target) > 1)
            return Opened::inPlaceInstead(systemReason(ERROR_TOO_MANY_LINKS));
        if (attributes & kKeptOnlyInPlace)
            return Opened::inPlaceInstead(systemReason(ERROR_NOT_SUPPORTED));
    }

    const DWORD carried = state->replacesAFile ? (attributes & kCarriedAttributes) : 0;
    DWORD error = ERROR_FILE_EXISTS;
    // A replacement's access rules are set to the old file's.
    const DWORD access =
        state->replacesAFile ? GENERIC_WRITE | READ_CONTROL | WRITE_DAC : GENERIC_WRITE;
    for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
        state->temporary = nameBeside(state->target, L".tmp");
        state->handle = CreateFileW(state->temporary.c_str(), access, 0, nullptr, CREATE_NEW,
                                    carried ? carried : FILE_ATTRIBUTE_NORMAL, nullptr);
        error = state->handle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    }
    if (error != ERROR_SUCCESS) {
        state->temporary.clear();
        // The folder takes no new file, but the file itself may be written.
        if (state->replacesAFile && error == ERROR_ACCESS_DENIED)
            return Opened::inPlaceInstead(systemReason(error));
        return Opened::notOpened(systemReason(error));
    }
    if (state->replacesAFile && !takeOnIdentity(state->handle, state->target, state->temporary))
        return Opened::inPlaceInstead(systemReason(ERROR_ACCESS_DENIED));
    return {OutputFile(std::move(state)), {}};
}

OutputFile::Opened OutputFile::inPlace(const std::filesystem::path& file, std::uint64_t)
{
    std::unique_ptr<State, Discard> state(new State);
    state->inPlace = true;
    state->target = systemPath(file);
    state->handle = CreateFileW(state->target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (state->handle == INVALID_HANDLE_VALUE)
        return Opened::notOpened(systemReason(GetLastError()));
    return {OutputFile(std::move(state)), {}};
}

std::optional<SaveFailure> OutputFile::write(std::string_view bytes)
{
    State& state = *state_;
    constexpr std::size_t kLargestWrite = 1u << 30;
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD piece = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        if (!WriteFile(state.handle, bytes.data(), piece, &written, nullptr) || written == 0) {
            const DWORD error = written == 0 ? GetLastError() : ERROR_WRITE_FAULT;
            // Written in place, the old bytes up to here are gone.
            return failed(error, state.inPlace && state.written > 0 ? FileLeft::PartOfTheNewText
                                                                    : FileLeft::AsItWas);
        }
        state.written += written;
        bytes.remove_prefix(written);
    }
    return std::nullopt;
}

std::optional<SaveFailure> OutputFile::commit()
{
    State& state = *state_;
    if (state.inPlace) {
        // The new text on the disk before the old one's end is cut away.
        if (!FlushFileBuffers(state.handle))
            return failed(GetLastError(), FileLeft::PartOfTheNewText);
        LARGE_INTEGER size{};
        const bool longer = GetFileSizeEx(state.handle, &size) &&
                            static_cast<std::uint64_t>(size.QuadPart) > state.written;
        if (!SetEndOfFile(state.handle))
            return failed(GetLastError(),
                          longer ? FileLeft::NewTextThenOldEnd : FileLeft::NewTextMaybeNotKept);
        if (!FlushFileBuffers(state.handle))
            return failed(GetLastError(), FileLeft::NewTextMaybeNotKept);
        if (!CloseHandle(std::exchange(state.handle, INVALID_HANDLE_VALUE)))
            return failed(GetLastError(), FileLeft::NewTextMaybeNotKept);
        return std::nullopt;
    }

    // Every byte on the disk before the file takes the old one's place.
    if (!FlushFileBuffers(state.handle))
        return failed(GetLastError());
    if (!CloseHandle(std::exchange(state.handle, INVALID_HANDLE_VALUE)))
        return failed(GetLastError());
    // In the old file's place at once, where the system can: a program
    // that reads the old file goes on reading it.
    const DWORD how =
        MOVEFILE_WRITE_THROUGH | (state.replacesAFile ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(state.temporary.c_str(), state.target.c_str(), how))
        return failed(GetLastError());
    state.temporary.clear();
    return std::nullopt;
}

} // namespace quorvel
