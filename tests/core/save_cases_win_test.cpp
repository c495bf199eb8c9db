// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saves over the files users have on Windows, each checked for the bytes
// saved, what is left in the folder, and the file's identity afterwards: the
// same file (written in place) or a new one put in its place, and in either
// case its links, attributes and alternate data streams as they were.
#include "save_case_report.h"
#include "scratch_folder.h"
#include "text_save.h"

#include <aclapi.h>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sddl.h>
#include <sstream>
#include <stdexcept>
#include <windows.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;

// Converts through UTF-8, so a file name with any letters gives the same text whatever the code
// page; string() would use the code page, which may have no such letters.
std::string narrow(const std::wstring& wide)
{
    const fs::path path(wide);
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Writes each CR and LF as a backslash and a letter, so that line endings can be seen in a failure
// message. The bytes "a\r\n" come out as five characters, which is why kSaved below doubles its
// backslashes.
std::string shown(const std::string& bytes)
{
    std::string out;
    for (const char c : bytes)
        out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return out;
}

// Every entry of folder with its bytes, sorted.
std::string folderContents(const fs::path& folder)
{
    std::vector<std::string> lines;
    // A temporary file left behind by the save would add an entry here and so fail the comparison.
    // The listing comes in no set order, hence the sorting.
    for (const auto& entry : fs::directory_iterator(folder))
        lines.push_back(narrow(entry.path().filename().native()) + ": " +
                        shown(readBytes(entry.path())));
    return testing::sortedList(lines, "; ");
}

// The named streams of file with their bytes, sorted.
std::string streams(const fs::path& file)
{
    std::vector<std::string> found;
    WIN32_FIND_STREAM_DATA stream;
    const HANDLE search = FindFirstStreamW(file.c_str(), FindStreamInfoStandard, &stream, 0);
    if (search == INVALID_HANDLE_VALUE)
        return "";
    do {
        const std::wstring name = stream.cStreamName;
        // The unnamed stream is the file's ordinary contents. The save is meant to change those,
        // so listing them would make the identity before and after differ in every case.
        if (name != L"::$DATA")
            found.push_back(narrow(name) + "=" + shown(readBytes(file.native() + name)));
    } while (FindNextStreamW(search, &stream));
    FindClose(search);
    return testing::sortedList(found, ",");
}

// The owner and access rules of file, in the system's own notation.
std::string security(const fs::path& file)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return "?";
    wchar_t* text = nullptr;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(
        descriptor, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &text,
        nullptr);
    // The text is copied before its buffer is freed. It stays null when the conversion fails, and
    // LocalFree takes null.
    const std::string shown = text ? narrow(text) : "?";
    LocalFree(text);
    LocalFree(descriptor);
    return shown;
}

// What is compared before and after a save. The index is kept apart from the rest because a
// replaced file is expected to get a new one, while the rest must stay equal in every case.
struct Identity
{
    bool exists = false;
    std::uint64_t index = 0; // the file's number on its volume
    std::string rest;        // links, attributes, streams, owner and access rules
};

Identity identityOf(const fs::path& file)
{
    // Asks only for the attributes and shares everything. The handle is closed again before
    // streams() and security() go to the file by name.
    const HANDLE handle = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    // A file that cannot be opened gives an empty rest, which never equals a filled one, so a
    // target lost in the save shows up as a difference.
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION information{};
    const bool told = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!told)
        throw std::runtime_error("cannot tell what " + file.string() + " is");
    // Only these attributes are compared. Others, such as the archive attribute, are set by
    // Windows itself when a file is written and would show differences that say nothing about the
    // save.
    constexpr DWORD kShown = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                             FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    std::ostringstream rest;
    // A stream stays in hexadecimal until told otherwise, hence the std::dec. A hidden file with
    // one link starts "links 1, attributes 2".
    rest << "links " << information.nNumberOfLinks << ", attributes " << std::hex
         << (information.dwFileAttributes & kShown) << std::dec << ", streams [" << streams(file)
         << "], security " << security(file);
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. High 1 and low 5
    // give 0x100000005.
    const std::uint64_t index =
        (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return {true, index, rest.str()};
}

bool keepsNamedStreams(const fs::path& folder)
{
    // GetVolumeInformationW wants the root with its closing backslash, as in "C:\", which
    // root_path() includes.
    const std::wstring root = folder.root_path().native();
    DWORD flags = 0;
    return GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
           (flags & FILE_NAMED_STREAMS) != 0;
}

// One row of the table: make puts the file into the empty folder and returns the path to save
// over. The expected outcome holds the message, the folder's contents, and "same" or "new"; the
// identity is not in it because it must be "kept" for every row.
struct SaveCase
{
    const char* name;
    bool needsNamedStreams;
    std::function<fs::path(const fs::path& folder)> make;
    testing::SaveOutcome expected;
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

fs::path oldFile(const fs::path& folder)
{
    const fs::path file = folder / "notes.txt";
    // The unnamed stream object is destroyed at the end of this statement, so the file is written
    // out and closed before the save meets it.
    std::ofstream(file, std::ios::binary) << "the old text\r\n";
    return file;
}

// Thrown by a case that this system can't set up.
struct NotHere
{
    std::string why;
};

class WindowsSaveCases : public ::testing::TestWithParam<SaveCase>
{
};

// Takes the identity on both sides of the save, then compares everything as one report, so a
// failure shows the message, folder and identity together.
TEST_P(WindowsSaveCases, KeepWhatTheFileWasAndSayWhatItIsNow)
{
    const SaveCase& c = GetParam();
    ScratchFolder dir;
    if (c.needsNamedStreams && !keepsNamedStreams(dir.path()))
        GTEST_SKIP() << "this file system keeps no alternate data streams (wine keeps none)";
    fs::path target;
    try {
        // Only NotHere turns into a skip. A runtime_error from make goes on to the test framework
        // and fails the case.
        target = c.make(dir.path());
    } catch (const NotHere& notHere) {
        GTEST_SKIP() << notHere.why;
    }
    const Identity before = identityOf(target);
    const std::optional<std::string> message = writeTextFile(target, "new text");
    const Identity after = identityOf(target);
    // No message means the save succeeded and is reported as "saved".
    const testing::SaveOutcome outcome{message.value_or("saved"), folderContents(dir.path()),
                                       after.index == before.index ? "same" : "new"};
    const std::string identity =
        after.rest == before.rest ? "kept" : before.rest + " -> " + after.rest;
    EXPECT_EQ(testing::report(outcome, identity), testing::report(c.expected, "kept"));
    // Clears what the case set, such as the hidden attribute, while the scratch folder still
    // exists.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The test saves "new text" with no line ending, so this also checks that the save adds one.
const std::string kSaved = "new text\\r\\n";

INSTANTIATE_TEST_SUITE_P(
    Files, WindowsSaveCases,
    ::testing::Values(
        SaveCase{"a_file_replaced", false, oldFile, {"saved", "notes.txt: " + kSaved, "new"}},
        SaveCase{"a_hidden_file",
                 false,
                 [](const fs::path& d) {
                     const fs::path file = oldFile(d);
                     if (!SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN))
                         throw std::runtime_error("cannot hide the file");
                     return file;
                 },
                 {"saved", "notes.txt: " + kSaved, "new"}},
        SaveCase{"a_file_with_an_alternate_data_stream",
                 true,
                 [](const fs::path& d) {
                     const fs::path file = oldFile(d);
                     // A colon and a name after the path open a stream of the same file, so the
                     // folder listing still expects notes.txt alone.
                     std::ofstream(fs::path(file.native() + L":comment"), std::ios::binary)
                         << "my notes";
                     return file;
                 },
                 {"saved", "notes.txt: " + kSaved, "new"}},
        // Access rules of the file's own, not those of its folder.
        SaveCase{"a_file_with_its_own_access_rules",
                 false,
                 [](const fs::path& d) {
                     const fs::path file = oldFile(d);
                     PSECURITY_DESCRIPTOR descriptor = nullptr;
                     // Only the owner reads and writes it, and the system.
                     if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
                             L"D:P(A;;FRFW;;;OW)(A;;FA;;;SY)", SDDL_REVISION_1, &descriptor,
                             nullptr))
                         throw std::runtime_error("cannot make the access rules");
                     PACL rules = nullptr;
                     BOOL present = FALSE;
                     BOOL defaulted = FALSE;
                     GetSecurityDescriptorDacl(descriptor, &present, &rules, &defaulted);
                     // The rules point into the descriptor, so it is freed only after this call.
                     // The protected flag keeps the folder's rules from being inherited on top of
                     // these.
                     const DWORD set = SetNamedSecurityInfoW(
                         const_cast<wchar_t*>(file.c_str()), SE_FILE_OBJECT,
                         DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                         nullptr, rules, nullptr);
                     LocalFree(descriptor);
                     if (set != ERROR_SUCCESS)
                         throw std::runtime_error("cannot set the access rules");
                     // Success alone does not show that the rules were kept, so they are read
                     // back: "D:P" appears only if the protection was stored.
                     if (security(file).find("D:P") == std::string::npos)
                         throw NotHere{"this file system keeps no access rules of a file's own "
                                       "(wine keeps none)"};
                     return file;
                 },
                 {"saved", "notes.txt: " + kSaved, "new"}},
        SaveCase{"a_file_with_two_hard_links",
                 false,
                 [](const fs::path& d) {
                     // Both names lead to one file, so it must be written in place. A new file
                     // under notes.txt would leave the old text in other-name.txt and bring the
                     // link count from 2 down to 1.
                     const fs::path file = oldFile(d);
                     if (!CreateHardLinkW((d / "other-name.txt").c_str(), file.c_str(), nullptr))
                         throw std::runtime_error("cannot make a hard link");
                     return file;
                 },
                 {"saved", "notes.txt: " + kSaved + "; other-name.txt: " + kSaved, "same"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quorvel
