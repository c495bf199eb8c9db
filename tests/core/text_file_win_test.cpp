// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the load and the save meet on Windows only: files other programs
// hold, names Windows keeps for devices, long and non-ASCII paths, and the
// read-only attribute.
#include "fake_controls.h"
#include "sample_texts.h"
#include "scratch_folder.h"
#include "text_load.h"
#include "text_save.h"

#include <cstring>
#include <gtest/gtest.h>
#include <windows.h>

namespace quorvel {
namespace {

using testing::allByteValues;
using testing::FakeControls;
using testing::readBytes;
using testing::ScratchFolder;
namespace fs = std::filesystem;

// A handle on a file, held as another part of this program would hold it.
class HeldHandle
{
  public:
    HeldHandle(const fs::path& file, DWORD sharing)
        : handle_(CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr,
                              OPEN_EXISTING, 0, nullptr))
    {
        if (handle_ == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot open the file as another program");
    }
    HeldHandle(const HeldHandle&) = delete;
    HeldHandle& operator=(const HeldHandle&) = delete;
    ~HeldHandle() { CloseHandle(handle_); }

    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Whether this process still has file open: nobody has it when an open
// that shares nothing succeeds.
bool heldOpen(const fs::path& file)
{
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
}

// The file_holder program beside this one, holding file as mode says until
// the object goes.
class OtherProgram
{
  public:
    OtherProgram(const char* mode, const fs::path& file)
    {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!CreatePipe(&childInput, &input_, &inherited, 0) ||
            !CreatePipe(&output_, &childOutput, &inherited, 0))
            throw std::runtime_error("cannot make pipes");
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);

        std::wstring holder(MAX_PATH, L'\0');
        holder.resize(GetModuleFileNameW(nullptr, holder.data(), MAX_PATH));
        holder = (fs::path(holder).parent_path() / L"file_holder.exe").native();
        std::wstring commandLine = L"\"" + holder + L"\" " +
                                   std::wstring(mode, mode + std::strlen(mode)) + L" \"" +
                                   file.native() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        const bool started = CreateProcessW(holder.c_str(), commandLine.data(), nullptr, nullptr,
                                            TRUE, 0, nullptr, nullptr, &startup, &process_);
        CloseHandle(childInput);
        CloseHandle(childOutput);
        if (!started)
            throw std::runtime_error("cannot start file_holder.exe");
        char said[8] = {};
        DWORD got = 0;
        if (!ReadFile(output_, said, 4, &got, nullptr) || std::string(said, got) != "held")
            throw std::runtime_error("file_holder.exe could not hold the file");
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram()
    {
        CloseHandle(input_); // the holder lets go and ends
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
        CloseHandle(output_);
    }

  private:
    HANDLE input_ = nullptr;
    HANDLE output_ = nullptr;
    PROCESS_INFORMATION process_{};
};

TEST(WindowsLoad, AFileAnotherProgramHoldsAloneIsRefusedAsInUse)
{
    ScratchFolder dir;
    const auto file = dir.write("notes.txt", "notes\r\n");
    OtherProgram other("alone", file);
    FakeControls controls;
    controls.setText(CipherBox::Before, "old text");
    loadTextFile(file, controls);
    EXPECT_EQ(controls.text(CipherBox::Before), "");
    EXPECT_EQ(controls.messages,
              std::vector<std::string>{"Cannot open notes.txt: another program is using it."});
}

// Wine does not hold reads to another process's byte-range locks.
bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST(WindowsLoad, AFileAnotherProgramHasLockedIsRefusedAsInUse)
{
    if (underWine())
        GTEST_SKIP() << "wine does not enforce byte-range locks on reads";
    ScratchFolder dir;
    const auto file = dir.write("notes.txt", "notes\r\n");
    OtherProgram other("range", file);
    FakeControls controls;
    loadTextFile(file, controls);
    EXPECT_EQ(controls.text(CipherBox::Before), "");
    EXPECT_EQ(controls.messages,
              std::vector<std::string>{"Cannot read notes.txt: another program is using it."});
}

TEST(WindowsLoad, AFileOtherProgramsReadAndWriteLoads)
{
    ScratchFolder dir;
    const auto file = dir.write("notes.txt", "notes\r\n");
    HeldHandle other(file, FILE_SHARE_READ | FILE_SHARE_WRITE);
    const LoadResult result = readTextFile(file);
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.text, "notes\r\n");
}

// Only the names themselves are the devices': a longer name is a file.
TEST(WindowsLoad, NamesThatOnlyBeginLikeADeviceAreFiles)
{
    ScratchFolder dir;
    for (const char* name : {"con1.txt", "console.txt", "nul_notes.txt", "COM10.txt", "lpt.txt",
                             "auxiliary", "prn-list.txt"}) {
        const LoadResult result = readTextFile(dir.write(name, "text"));
        EXPECT_TRUE(result.ok()) << name << ": " << result.error;
        EXPECT_EQ(result.text, "text\r\n") << name;
    }
}

TEST(WindowsLoad, LoadingAndSavingLeaveNoFileOpen)
{
    ScratchFolder dir;
    const auto file = dir.write("notes.txt", "abc");
    const auto saved = dir.path() / "saved.txt";
    FakeControls window;
    loadTextFile(file, window);
    window.setText(CipherBox::After, window.text(CipherBox::Before).joined());
    saveTextFile(saved, window);
    loadTextFile(saved, window);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_FALSE(heldOpen(file));
    EXPECT_FALSE(heldOpen(saved));
}

// A path past the 260 characters of the old Windows limit, in folders whose
// names hold letters of several scripts.
// The same path with the \\?\ prefix, through which a test's own file calls
// reach past the 260 characters of a plain path; the program is always given
// the plain path.
fs::path prefixed(const fs::path& path)
{
    return fs::path(L"\\\\?\\" + path.native());
}

// The names in folder, through Windows' own calls: the C++ library's folder
// listing and removal here do not take prefixed paths.
std::vector<std::wstring> namesIn(const fs::path& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((prefixed(folder) / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

void removeTree(const fs::path& path)
{
    for (const std::wstring& name : namesIn(path))
        removeTree(path / name);
    if (!RemoveDirectoryW(prefixed(path).c_str()))
        DeleteFileW(prefixed(path).c_str());
}

// A folder depth levels below dir, each level named name and its number.
fs::path deepFolder(const ScratchFolder& dir, const std::wstring& name, int depth)
{
    fs::path folder = dir.path();
    for (int level = 0; level < depth; ++level)
        folder /= name + std::to_wstring(level);
    fs::create_directories(prefixed(folder));
    return folder;
}

struct PathCase
{
    const char* name;
    std::wstring folder; // each level's name
    int depth;
    std::wstring file;
    bool pastTheOldLimit; // longer than the 260 characters of a plain path
};

void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowsPaths : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(WindowsPaths, EveryByteIsSavedAndLoadedBack)
{
    const PathCase& c = GetParam();
    ScratchFolder dir;
    const fs::path folder = deepFolder(dir, c.folder, c.depth);
    const fs::path file = folder / c.file;
    ASSERT_EQ(file.native().size() > MAX_PATH, c.pastTheOldLimit) << file.native().size();
    FakeControls window;
    window.setText(CipherBox::After, allByteValues());
    saveTextFile(file, window);
    ASSERT_TRUE(window.messages.empty()) << window.messages.front();
    EXPECT_EQ(readBytes(prefixed(file)), allByteValues() + "\r\n");

    loadTextFile(file, window);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(window.text(CipherBox::Before), allByteValues() + "\r\n");

    saveTextFile(file, window); // now over the file saved before
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(namesIn(folder), std::vector<std::wstring>{c.file}) << "a temporary file was left";
    removeTree(dir.path() / (c.folder + L"0"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WindowsPaths,
    ::testing::Values(PathCase{"non_ascii", L"\u00c4pfel \u043a\u043b\u044e\u0447 \u65e5\u672c ", 1,
                               L"notes \u00e9\u20ac\U0001F511.txt", false},
                      PathCase{"longer_than_260", std::wstring(40, L'f'), 8, L"notes.txt", true},
                      PathCase{"long_and_non_ascii",
                               L"\u0444\u0430\u0439\u043b" + std::wstring(36, L'x'), 8,
                               L"\u00fcber.txt", true}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A reader that lets others delete or rename the file: Windows lets the
// save put its new file in the old one's place, and the reader goes on
// reading the old bytes; wine refuses the replace instead. Either way the
// file is whole, old or new, and nothing is left beside it.
TEST(WindowsSave, AFileAnotherProgramReadsIsReplacedWholeOrLeftAsItWas)
{
    ScratchFolder dir;
    const auto file = dir.write("out.txt", "the old contents\r\n");
    HeldHandle reader(file, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    const std::optional<std::string> message = writeTextFile(file, "new");
    char old[64] = {};
    DWORD got = 0;
    ASSERT_TRUE(ReadFile(reader.get(), old, sizeof old, &got, nullptr));
    EXPECT_EQ(std::string(old, got), "the old contents\r\n");
    if (message) {
        EXPECT_EQ(message->rfind("Cannot save out.txt: ", 0), 0u) << *message;
        EXPECT_EQ(readBytes(file), "the old contents\r\n");
    } else {
        EXPECT_EQ(readBytes(file), "new\r\n");
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
}

TEST(WindowsSave, AFileAnotherProgramHoldsIsLeftWholeAndNoTemporaryFileStays)
{
    ScratchFolder dir;
    const auto file = dir.write("out.txt", "the old contents\r\n");
    std::optional<std::string> message;
    {
        HeldHandle other(file, FILE_SHARE_READ | FILE_SHARE_WRITE);
        message = writeTextFile(file, "new");
    }
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->rfind("Cannot save out.txt: ", 0), 0u) << *message;
    EXPECT_GT(message->size(), std::string("Cannot save out.txt: .").size()) << *message;
    // Not "Access is denied", which Windows says of a read-only file too.
    EXPECT_EQ(*message, "Cannot save out.txt: another program is using it.");
    EXPECT_EQ(readBytes(file), "the old contents\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
}

// Windows gives a folder's read-only attribute no say over the files in it
// (Explorer sets it on folders it customises), so neither does the save.
TEST(WindowsSave, AFolderMarkedReadOnlyStillTakesTheSave)
{
    ScratchFolder dir;
    const fs::path folder = dir.path() / "marked";
    fs::create_directory(folder);
    ASSERT_TRUE(SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(writeTextFile(folder / "out.txt", "text").has_value());
    EXPECT_EQ(readBytes(folder / "out.txt"), "text\r\n");
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace
} // namespace quorvel
