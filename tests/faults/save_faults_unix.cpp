// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_faults.h"

#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

using perms = fs::perms;

// Lets other users into the scratch folder, as a home folder usually does,
// so that only what a case sets up keeps them out.
void openToOthers(const ScratchFolder& d)
{
    fs::permissions(d.path(), perms::others_read | perms::others_exec, fs::perm_options::add);
}

fs::path folder(const ScratchFolder& d, const char* name, fs::perms mode)
{
    const fs::path made = folderWithAFile(d, name);
    fs::permissions(made, mode);
    return made;
}

constexpr fs::perms kReadOnlyFolder =
    perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec;

fs::path file(const ScratchFolder& d, const std::string& name, fs::perms mode)
{
    const fs::path made = d.write(name, "the old contents\r\n");
    fs::permissions(made, mode);
    return made;
}

fs::path socketFile(const ScratchFolder& d)
{
    const fs::path made = d.path() / "socket.txt";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    made.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (!bound)
        throw std::runtime_error("cannot make a socket");
    return made;
}

} // namespace

std::vector<SaveFault> systemSaveFaults()
{
    return {

        SaveFault{"over_a_link_to_a_folder", SaveRunner::ThisProcess,
                  [](const ScratchFolder& d) {
                      folder(d, "real", perms::owner_all);
                      fs::create_directory_symlink("real", d.path() / "out.txt");
                      return d.path() / "out.txt";
                  },
                  "Cannot save out.txt: it is a folder, not a file."},
        SaveFault{
            "name_too_long", SaveRunner::ThisProcess,
            [](const ScratchFolder& d) { return d.path() / (std::string(252, 'n') + ".txt"); },
            "Cannot save " + std::string(252, 'n') + ".txt: File name too long."},
        // A FIFO or a socket is not the user's text: loading refuses it, and
        // so does saving rather than putting a regular file in its place.
        SaveFault{"over_a_fifo", SaveRunner::ThisProcess,
                  [](const ScratchFolder& d) {
                      const fs::path made = d.path() / "pipe.txt";
                      if (::mkfifo(made.c_str(), 0600) != 0)
                          throw std::runtime_error("cannot make a FIFO");
                      return made;
                  },
                  "Cannot save pipe.txt: it is not a regular file."},
        SaveFault{"over_a_socket", SaveRunner::ThisProcess,
                  [](const ScratchFolder& d) { return socketFile(d); },
                  "Cannot save socket.txt: it is not a regular file."},
        SaveFault{"into_a_folder_not_writable", SaveRunner::UnprivilegedUser,
                  [](const ScratchFolder& d) {
                      openToOthers(d);
                      return folder(d, "locked", kReadOnlyFolder) / "out.txt";
                  },
                  "Cannot save out.txt: Permission denied."},
        // Anybody may add files to the folder, so the file could be replaced
        // by renaming over it; it must not be, since nobody may write it.
        SaveFault{"over_a_read_only_file_in_a_shared_folder", SaveRunner::UnprivilegedUser,
                  [](const ScratchFolder& d) {
                      openToOthers(d);
                      folder(d, "shared", perms::all);
                      return file(d, "shared/theirs.txt",
                                  perms::owner_read | perms::group_read | perms::others_read);
                  },
                  "Cannot save theirs.txt: Permission denied."},
        // Read-only for everybody: refused for root too, whom the system
        // would let write it.
        SaveFault{"over_a_read_only_file", SaveRunner::ThisProcess,
                  [](const ScratchFolder& d) {
                      return file(d, "theirs.txt",
                                  perms::owner_read | perms::group_read | perms::others_read);
                  },
                  "Cannot save theirs.txt: Permission denied."},
        SaveFault{"into_a_folder_behind_one_not_enterable", SaveRunner::UnprivilegedUser,
                  [](const ScratchFolder& d) {
                      openToOthers(d);
                      const fs::path closed = d.path() / "closed";
                      fs::create_directories(closed / "inner");
                      fs::permissions(closed, perms::none);
                      return closed / "inner" / "out.txt";
                  },
                  "Cannot save out.txt: Permission denied."},
        SaveFault{"part_way_over_an_existing_file", SaveRunner::FileSizeLimit,
                  [](const ScratchFolder& d) { return file(d, "out.txt", perms::owner_all); },
                  "Cannot save out.txt: File too large."},
        SaveFault{"part_way_into_a_new_file", SaveRunner::FileSizeLimit,
                  [](const ScratchFolder& d) { return d.path() / "out.txt"; },
                  "Cannot save out.txt: File too large."}};
}

} // namespace quorvel::testing
