// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Windows shows of quorvel.exe in Explorer and its file properties:
// the program icon in the sizes of the ICO file and the version resource.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

const wchar_t* const kProgram = QUORVEL_EXE;

// A value of the version resource's English string table, or "(none)".
std::wstring versionString(const std::vector<char>& info, const wchar_t* name)
{
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) ||
        length == 0)
        return L"(none)";
    return std::wstring(value, length - 1);
}

// The characteristics of the exe's COFF header, or 0 when it can't be read.
WORD imageCharacteristics()
{
    HANDLE file = CreateFileW(kProgram, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    std::vector<char> head(4096);
    DWORD got = 0;
    const bool read = ReadFile(file, head.data(), static_cast<DWORD>(head.size()), &got, nullptr);
    CloseHandle(file);
    if (!read || got < sizeof(IMAGE_DOS_HEADER))
        return 0;
    IMAGE_DOS_HEADER dos{};
    std::memcpy(&dos, head.data(), sizeof dos);
    const auto at = static_cast<std::size_t>(dos.e_lfanew);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || at + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER) > got)
        return 0;
    IMAGE_FILE_HEADER coff{};
    std::memcpy(&coff, head.data() + at + sizeof(DWORD), sizeof coff);
    return coff.Characteristics;
}

// A 32-bit quorvel.exe may use the whole address space Windows gives it
// (4 GB on a 64-bit Windows), which is what sets the largest file it opens.
TEST(WindowsResources, TheProgramUsesTheWholeAddressSpace)
{
    EXPECT_NE(imageCharacteristics() & IMAGE_FILE_LARGE_ADDRESS_AWARE, 0);
}

TEST(WindowsResources, TheVersionResourceNamesTheProgram)
{
    const DWORD size = GetFileVersionInfoSizeW(kProgram, nullptr);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(kProgram, 0, size, info.data()));
    EXPECT_EQ(versionString(info, L"ProductName"), L"Quorvel");
    EXPECT_EQ(versionString(info, L"ProductVersion"), L"1.0");
    EXPECT_EQ(versionString(info, L"FileVersion"), L"1.0");
    EXPECT_EQ(versionString(info, L"OriginalFilename"), L"quorvel.exe");
    EXPECT_EQ(versionString(info, L"FileDescription").rfind(L"Quorvel - ", 0), 0u);

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1)); // 1.0
}

// One entry of an icon group as a program's resources keep it.
#pragma pack(push, 2)
struct IconGroupEntry
{
    BYTE width, height, colours, reserved;
    WORD planes, bitsPerPixel;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(WindowsResources, TheProgramIconComesInTheSizesOfTheIconFile)
{
    EXPECT_EQ(ExtractIconExW(kProgram, -1, nullptr, nullptr, 0), 1u) << "one icon";
    const HMODULE program = LoadLibraryExW(kProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    const HRSRC group = FindResourceW(program, L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const WORD*>(LockResource(LoadResource(program, group)));
    ASSERT_NE(directory, nullptr);
    const WORD count = directory[2]; // after the reserved word and the type
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(directory + 3);
    std::vector<int> sizes;
    for (WORD index = 0; index < count; ++index) {
        EXPECT_EQ(entries[index].bitsPerPixel, 32);
        sizes.push_back(entries[index].width);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48}));
    FreeLibrary(program);
}

} // namespace
