// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "registry_state.h"

#include <windows.h>

namespace quorvel::testing {
namespace {

// Walks the registry keys under Software\QtProject depth first, a key's values before its subkeys,
// and gathers the values whose data holds the marker. collect calls itself for subkeys and adds to
// one list passed by reference, so there is nothing to merge.
std::string narrow(const std::wstring& wide)
{
    std::string out;
    for (const wchar_t c : wide)
        out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

void collect(HKEY key, const std::wstring& path, const std::string& marker,
             std::vector<std::string>& found)
{
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384];
        // The call overwrites both lengths, so each round sets them back to the full buffers: the
        // name's in characters, the data's in bytes.
        DWORD nameLength = 16384;
        DWORD type = 0;
        BYTE data[65536];
        DWORD dataSize = sizeof data;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &dataSize) !=
            ERROR_SUCCESS)
            break;
        // String values hold UTF-16; the marker is ASCII.
        const std::wstring text(reinterpret_cast<const wchar_t*>(data), dataSize / sizeof(wchar_t));
        // A stored terminator stays in the text: "ab" with its null is 6 bytes, so 3 characters.
        const std::string shown = narrow(text);
        if (shown.find(marker) != std::string::npos)
            found.push_back(narrow(path) + "\\" + narrow(name) + ": " + shown);
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (RegEnumKeyExW(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        HKEY child = nullptr;
        // A subkey that can't be opened for reading is passed over, and the walk goes on with the
        // next.
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &child) == ERROR_SUCCESS) {
            collect(child, path + L"\\" + name, marker, found);
            RegCloseKey(child);
        }
    }
}

} // namespace

std::vector<std::string> registryValuesNaming(const std::string& marker)
{
    std::vector<std::string> found;
    HKEY qt = nullptr;
    // A missing key gives the same empty answer as a key without a match.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject", 0, KEY_READ, &qt) != ERROR_SUCCESS)
        return found;
    collect(qt, L"HKEY_CURRENT_USER\\Software\\QtProject", marker, found);
    RegCloseKey(qt);
    return found;
}

} // namespace quorvel::testing
