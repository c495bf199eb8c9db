// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_state.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

// Past this size a file is described by its size and a hash of its bytes.
constexpr std::uintmax_t kShownBytes = 64;
// Past this size only the first kHashedBytes are hashed, and the time of the
// last change stands for the rest: the sparse files of hundreds of MiB that
// the load must refuse are never written, and reading them whole would make
// every look take seconds under valgrind.
constexpr std::uintmax_t kHashedBytes = 1 << 20;

std::string escaped(const std::string& bytes)
{
    std::ostringstream out;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code < 0x7F && c != '\\')
            out << c;
        else
            out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(code);
    }
    return out.str();
}

// FNV-1a over the first kHashedBytes of the file.
std::string contentHash(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::uint64_t hash = 14695981039346656037ull;
    char block[1 << 16];
    std::uintmax_t hashed = 0;
    while (hashed < kHashedBytes && (in.read(block, sizeof block) || in.gcount() > 0)) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(block[i]);
            hash *= 1099511628211ull;
        }
        hashed += static_cast<std::uintmax_t>(in.gcount());
    }
    std::ostringstream out;
    out << "fnv " << std::hex << hash;
    return out.str();
}

std::string describeFile(const fs::path& file)
{
    const std::uintmax_t size = fs::file_size(file);
    std::string text = "file " + std::to_string(size) + " bytes ";
    if (size > kHashedBytes) {
        const auto changed = fs::last_write_time(file).time_since_epoch();
        text += "changed at " + std::to_string(changed.count()) + " ";
    }
    if (size > kShownBytes)
        return text + contentHash(file);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return text + '"' + escaped(std::move(bytes).str()) + '"';
}

std::string describe(const fs::directory_entry& entry)
{
    const fs::file_status status = entry.symlink_status();
    switch (status.type()) {
    case fs::file_type::regular:
        return describeFile(entry.path());
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(entry.path()).string();
    case fs::file_type::fifo:
        return "fifo";
    case fs::file_type::socket:
        return "socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "device";
    default:
        return "other";
    }
}

} // namespace

std::vector<std::string> folderState(const fs::path& folder)
{
    std::vector<std::string> lines;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        std::ostringstream mode;
        mode << std::oct << static_cast<unsigned>(entry.symlink_status().permissions());
        lines.push_back(entry.path().lexically_relative(folder).string() + ": " + describe(entry) +
                        ", mode " + mode.str());
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace quorvel::testing
