// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Saves over the files users have in real folders, each checked for the
// bytes saved, what is left in the folder, and the file's identity
// afterwards: the same file (written in place) or a new one put in its
// place, and in either case its links, mode, owner, group, extended
// attributes and ACL as they were.
#include "child_process.h"
#include "save_case_report.h"
#include "scratch_folder.h"
#include "text_save.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// Bytes as a test reads them: a run of four or more of one byte as the byte
// and its count, control bytes escaped.
std::string describeBytes(const std::string& bytes)
{
    const auto shown = [](char c) {
        // Unsigned, so that a byte from 0x80 up doesn't become a negative number.
        const auto code = static_cast<unsigned char>(c);
        if (c == '\r')
            return std::string("\\r");
        if (c == '\n')
            return std::string("\\n");
        if (code < 0x20 || code >= 0x7F)
            return "\\x" + std::to_string(code);
        return std::string(1, c);
    };
    std::string out;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = at;
        // Finds the end of the run that starts at at. "nnnnoo" gives a run of 4 and one of 2, and
        // reads "n{4}oo". A run has at least one byte, so the loop moves on each time round.
        while (end < bytes.size() && bytes[end] == bytes[at])
            ++end;
        if (end - at >= 4)
            out += shown(bytes[at]) + "{" + std::to_string(end - at) + "}";
        else
            for (std::size_t i = at; i < end; ++i)
                out += shown(bytes[i]);
        at = end;
    }
    return out;
}

// Every entry of folder and of the folders in it, sorted: a file with its
// bytes, a link with where it leads.
std::string folderContents(const fs::path& folder)
{
    // A save that leaves a temporary file behind shows here as an extra entry, which no case
    // expects.
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Relative to folder, so that the scratch folder's own path stays out of the expected
        // text.
        const std::string name = entry.path().lexically_relative(folder).string();
        // Links are looked at first, because is_directory follows them, and a link that leads
        // nowhere has no bytes to read.
        if (entry.is_symlink())
            lines.push_back(name + " -> " + fs::read_symlink(entry.path()).string());
        else if (entry.is_directory())
            lines.push_back(name + "/");
        else
            lines.push_back(name + ": " + describeBytes(testing::readBytes(entry.path())));
    }
    return testing::sortedList(lines, "; ");
}

// Writes each half of the byte by itself, so that a leading zero is kept: byte 10 gives "0a".
std::string hex(const std::string& bytes)
{
    std::ostringstream out;
    for (const char c : bytes)
        out << std::hex << (static_cast<unsigned char>(c) >> 4)
            << (static_cast<unsigned char>(c) & 15);
    return out.str();
}

// The extended attributes of file (its ACL among them), name=value, sorted.
std::string attributes(const fs::path& file)
{
    // The first call, with no buffer, asks for the size and the second fills the list. A failure
    // returns -1, which counts as an empty list, so a file system without attributes reads as
    // having none.
    std::string list(
        static_cast<std::size_t>(std::max<ssize_t>(::listxattr(file.c_str(), nullptr, 0), 0)),
        '\0');
    list.resize(static_cast<std::size_t>(
        std::max<ssize_t>(::listxattr(file.c_str(), list.data(), list.size()), 0)));
    std::vector<std::string> found;
    for (std::size_t at = 0; at < list.size();) {
        // The list holds names that each end in a zero byte, so this reads up to the next one, and
        // the step below skips past it.
        const std::string name = list.c_str() + at;
        at += name.size() + 1;
        // Room for 256 bytes. getxattr fails on a longer value, which would then read as empty, so
        // the values set by a case must fit.
        std::string value(256, '\0');
        const ssize_t size = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        value.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        found.push_back(name + "=" + hex(value));
    }
    return testing::sortedList(found, ",");
}

// The inode stands apart from the rest, because a replaced file gets a new one while everything in
// rest must stay as it was.
struct Identity
{
    bool exists = false;
    ino_t inode = 0;
    std::string rest; // links, mode, owner, group, attributes
};

// stat follows links, so for a symbolic link this describes the file it leads to. When there is no
// such file, exists stays false.
Identity identityOf(const fs::path& file)
{
    struct stat info
    {
    };
    if (::stat(file.c_str(), &info) != 0)
        return {};
    std::ostringstream rest;
    // The mask 07777 drops the file type and keeps the permission bits, shown in octal.
    rest << "links " << info.st_nlink << ", mode " << std::oct << (info.st_mode & 07777) << std::dec
         << ", owner " << info.st_uid << ":" << info.st_gid << ", attributes [" << attributes(file)
         << "]";
    return {true, info.st_ino, rest.str()};
}

// Where the save runs (child_process.h).
enum class Where
{
    ThisProcess,
    UnprivilegedUser, // an ordinary user, once the folder is made
    FileSizeLimit,    // a write past kSizeLimit fails
    SmallDisk,        // the folder is a file system of kDiskSize bytes
};

// The limit, 16384 bytes, is below the 20000 of the old file in the case that uses it, so the
// write fails inside the old text.
constexpr rlim_t kSizeLimit = 16 * 1024;
constexpr std::size_t kDiskSize = 64 * 1024;

// What a case expects of the identity isn't listed, as it follows from expected.file: "-" for a
// created file, "kept" for the others.
struct SaveCase
{
    const char* name;
    Where where;
    bool needsRoot; // to give a file to another user
    // Prepares folder and returns the path the user picks.
    std::function<fs::path(const fs::path& folder)> make;
    std::string text;
    testing::SaveOutcome expected;
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

// The stream is a temporary, so the file is written and closed before its mode changes. Setting
// the mode afterwards also makes it independent of the umask.
fs::path file(const fs::path& path, const std::string& bytes, fs::perms mode)
{
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, mode);
    return path;
}

// Throws, so that a case whose file could not be prepared fails there instead of testing an
// ordinary file.
void own(const fs::path& path, uid_t user, gid_t group)
{
    if (::chown(path.c_str(), user, group) != 0)
        throw std::runtime_error("cannot give " + path.string() + " to another user");
}

void setAttribute(const fs::path& path, const char* name, const std::string& value)
{
    if (::setxattr(path.c_str(), name, value.data(), value.size(), 0) != 0)
        throw std::runtime_error(std::string("cannot set ") + name + " on " + path.string());
}

// An ACL as the kernel stores it in system.posix_acl_access: the owner
// reads and writes, so does the user kUnprivilegedId, the group reads,
// others nothing.
std::string aclGivingAnotherUserWrite()
{
    std::string acl;
    // The low byte goes first, and put32 builds on this with the low half first, so the result is
    // little-endian on any machine.
    const auto put16 = [&acl](unsigned v) {
        acl.push_back(char(v & 0xFF));
        acl.push_back(char(v >> 8));
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // Each entry takes 8 bytes, so the whole value is 4 + 5 * 8 = 44 bytes.
    const auto entry = [&](unsigned tag, unsigned perm, std::uint32_t id) {
        put16(tag);
        put16(perm);
        put32(id);
    };
    constexpr std::uint32_t kNoId = 0xFFFFFFFF;
    put32(2);                                 // the format's version
    // Permission 6 is read (4) plus write (2). The kernel wants the entries in this order, and the
    // id has a meaning only for the named user.
    entry(0x01, 6, kNoId);                    // the owner
    entry(0x02, 6, testing::kUnprivilegedId); // one more user
    entry(0x04, 4, kNoId);                    // the group
    // The mask caps what the named user and the group get, so it must include write. With an ACL,
    // stat shows the mask as the group's bits: a file of mode 0640 then reads as 0660.
    entry(0x10, 6, kNoId);                    // the mask
    entry(0x20, 0, kNoId);                    // others
    return acl;
}

// In octal 0640, then 0644 for kShared and 0666 for kEveryoneWrites.
constexpr fs::perms kPrivate =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr fs::perms kShared = kPrivate | fs::perms::others_read;
constexpr fs::perms kEveryoneWrites = fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::group_write |
                                      fs::perms::others_read | fs::perms::others_write;
const std::string kOld = "the old text\r\n";

// Looks at the target, saves over it and looks again. The result is one string, as that is what a
// child process can hand back.
std::string runCase(const SaveCase& c, const fs::path& folder, const fs::path& target)
{
    const Identity before = identityOf(target);
    // No message means that the save succeeded.
    const std::optional<std::string> message = writeTextFile(target, c.text);
    const Identity after = identityOf(target);
    testing::SaveOutcome outcome{message.value_or("saved"), folderContents(folder), "created"};
    std::string identity = "-";
    if (before.exists) {
        outcome.file = after.inode == before.inode ? "same" : "new";
        // When something changed, both states are shown, so the failure says what was lost.
        identity = after.rest == before.rest ? "kept" : before.rest + " -> " + after.rest;
    }
    return testing::report(outcome, identity);
}

class SaveCases : public ::testing::TestWithParam<SaveCase>
{
};

TEST_P(SaveCases, KeepWhatTheFileWasAndSayWhatItIsNow)
{
    const SaveCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give a file to another user (CI runs as root)";
    ScratchFolder dir;
    // Mode 0755, so that the unprivileged user can get through to the folder inside.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const fs::path folder = dir.path() / "folder";
    fs::create_directory(folder);

    std::string got;
    switch (c.where) {
    case Where::ThisProcess:
        got = runCase(c, folder, c.make(folder));
        break;
    case Where::UnprivilegedUser: {
        // Made before the child gives up root, since giving a file to another user or group needs
        // it.
        const fs::path target = c.make(folder);
        got = testing::runAsUnprivilegedUser([&] { return runCase(c, folder, target); });
        break;
    }
    case Where::FileSizeLimit: {
        // Made before the limit applies, as the old file is itself larger than the limit.
        const fs::path target = c.make(folder);
        got = testing::runWithFileSizeLimit(kSizeLimit, [&] { return runCase(c, folder, target); });
        break;
    }
    case Where::SmallDisk:
        // Made inside the callback, so that the old file lies on the small file system too.
        got = testing::runOnSmallFileSystem(folder, kDiskSize,
                                            [&] { return runCase(c, folder, c.make(folder)); });
        break;
    }
    // A machine that can't set up the case skips it, which is no failure of the save.
    if (got == testing::kChildNotPrepared)
        GTEST_SKIP() << "this machine can't run the save where the case needs it: a small "
                        "file system takes root to mount (CI runs as root)";
    const std::string identity = c.expected.file == "created" ? "-" : "kept";
    EXPECT_EQ(got, testing::report(c.expected, identity));
}

std::vector<SaveCase> saveCases()
{
    // The save adds the line ending that "new text" lacks. The backslashes are doubled because
    // describeBytes writes the two bytes as visible escapes.
    const std::string saved = "new text\\r\\n";
    return {
        SaveCase{"a_file_replaced",
                 Where::ThisProcess,
                 false,
                 [](const fs::path& d) { return file(d / "notes.txt", kOld, kPrivate); },
                 "new text",
                 {"saved", "notes.txt: " + saved, "new"}},
        SaveCase{"a_new_file",
                 Where::ThisProcess,
                 false,
                 [](const fs::path& d) { return d / "notes.txt"; },
                 "new text",
                 {"saved", "notes.txt: " + saved, "created"}},
        // The plain write of the text over the file is what the user may do.
        SaveCase{"a_writable_file_in_a_folder_not_writable",
                 Where::UnprivilegedUser,
                 false,
                 [](const fs::path& d) {
                     // The file is made while the folder can still be written. Afterwards the
                     // folder can be read and entered but takes no new entry, so the save has to
                     // write in place.
                     fs::create_directory(d / "locked");
                     const fs::path made = file(d / "locked" / "notes.txt", kOld, kEveryoneWrites);
                     fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                                       fs::perms::others_read |
                                                       fs::perms::others_exec);
                     return made;
                 },
                 "new text",
                 {"saved", "locked/; locked/notes.txt: " + saved, "same"}},
        SaveCase{"a_file_with_two_hard_links",
                 Where::ThisProcess,
                 false,
                 [](const fs::path& d) {
                     // A new file under notes.txt would leave other-name.txt with the old text, so
                     // both names must show the new text and the inode must stay.
                     const fs::path made = file(d / "notes.txt", kOld, kPrivate);
                     fs::create_hard_link(made, d / "other-name.txt");
                     return made;
                 },
                 "new text",
                 {"saved", "notes.txt: " + saved + "; other-name.txt: " + saved, "same"}},
        SaveCase{"another_users_file_saved_as_root",
                 Where::ThisProcess,
                 true,
                 [](const fs::path& d) {
                     const fs::path made = file(d / "notes.txt", kOld, kShared);
                     // Root can give a new file to its old owner, so replacing is possible and the
                     // owner must come out the same.
                     own(made, testing::kUnprivilegedId, testing::kUnprivilegedId);
                     return made;
                 },
                 "new text",
                 {"saved", "notes.txt: " + saved, "new"}},
        // The user's own file, of a group the user is not in: a new file
        // could not be given that group.
        SaveCase{"a_users_file_of_a_group_they_are_not_in",
                 Where::UnprivilegedUser,
                 true,
                 [](const fs::path& d) {
                     // The folder belongs to the user as well, so a new file could be made there.
                     // The group, 0, is what rules it out, since the child has dropped its other
                     // groups.
                     own(d, testing::kUnprivilegedId, testing::kUnprivilegedId);
                     const fs::path made = file(d / "notes.txt", kOld, kShared);
                     own(made, testing::kUnprivilegedId, 0);
                     return made;
                 },
                 "new text",
                 {"saved", "notes.txt: " + saved, "same"}},
        SaveCase{"a_file_with_an_extended_attribute_and_an_acl",
                 Where::ThisProcess,
                 false,
                 [](const fs::path& d) {
                     const fs::path made = file(d / "notes.txt", kOld, kPrivate);
                     // Both are part of the identity, so the new file must carry them over to
                     // count as kept.
                     setAttribute(made, "user.comment", "my notes");
                     setAttribute(made, "system.posix_acl_access", aclGivingAnotherUserWrite());
                     return made;
                 },
                 "new text",
                 {"saved", "notes.txt: " + saved, "new"}},
        SaveCase{"a_symbolic_link",
                 Where::ThisProcess,
                 false,
                 [](const fs::path& d) {
                     fs::create_directory(d / "texts");
                     file(d / "texts" / "real.txt", kOld, kPrivate);
                     // The link's path is relative to the folder the link is in. The user picks
                     // the link, which must still be a link afterwards, while the inode compared
                     // is that of real.txt.
                     fs::create_symlink("texts/real.txt", d / "notes.txt");
                     return d / "notes.txt";
                 },
                 "new text",
                 {"saved", "notes.txt -> texts/real.txt; texts/; texts/real.txt: " + saved, "new"}},
        SaveCase{
            "a_symbolic_link_to_no_file_yet",
            Where::ThisProcess,
            false,
            [](const fs::path& d) {
                fs::create_directory(d / "texts");
                // With no file at the end of the link, the case counts as created, and the file
                // must appear where the link leads, not in place of the link.
                fs::create_symlink("texts/real.txt", d / "notes.txt");
                return d / "notes.txt";
            },
            "new text",
            {"saved", "notes.txt -> texts/real.txt; texts/; texts/real.txt: " + saved, "created"}},
        SaveCase{
            "a_full_disk",
            Where::SmallDisk,
            false,
            [](const fs::path& d) { return file(d / "notes.txt", kOld, kPrivate); },
            std::string(2 * kDiskSize, 'n'),
            {"Cannot save notes.txt: the disk is full.", "notes.txt: the old text\\r\\n", "same"}},
        // Room for the text is taken before the old one is written over.
        SaveCase{"a_full_disk_in_place",
                 Where::SmallDisk,
                 false,
                 [](const fs::path& d) {
                     const fs::path made = file(d / "notes.txt", kOld, kPrivate);
                     // The second name forces the write in place. The text is 131072 bytes for a
                     // disk of 65536, yet both names must still show the old text.
                     fs::create_hard_link(made, d / "other-name.txt");
                     return made;
                 },
                 std::string(2 * kDiskSize, 'n'),
                 {"Cannot save notes.txt: the disk is full.",
                  "notes.txt: the old text\\r\\n; other-name.txt: the old text\\r\\n", "same"}},
        // Written over in place up to the failure, the old bytes after it.
        SaveCase{"a_write_failing_part_way_in_place",
                 Where::FileSizeLimit,
                 false,
                 [](const fs::path& d) {
                     // The text of 32768 bytes stops at the limit of 16384, and 20000 - 16384 =
                     // 3616 old bytes remain after it. The hard link makes the save write in
                     // place, so both names show the mix.
                     const fs::path made = file(d / "notes.txt", std::string(20000, 'o'), kPrivate);
                     fs::create_hard_link(made, d / "other-name.txt");
                     return made;
                 },
                 std::string(2 * kSizeLimit, 'n'),
                 {"Cannot save notes.txt: File too large; the file now holds only part of the "
                  "new text.",
                  "notes.txt: n{16384}o{3616}; other-name.txt: n{16384}o{3616}", "same"}},
    };
}

// The case names become test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, SaveCases, ::testing::ValuesIn(saveCases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace quorvel
