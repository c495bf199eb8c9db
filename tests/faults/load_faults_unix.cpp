// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "load_faults.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

// Supplies the refused loads whose set-up or wording belongs to Unix, and finds a file's open
// descriptors through the links in /proc/self/fd. A case touches the disk only when its make or
// between function runs, not when the list is built. The silent writer's descriptor goes to
// HeldOpen, which closes it after the load.
fs::path fifo(const ScratchFolder& d)
{
    const fs::path file = d.path() / "pipe.txt";
    if (::mkfifo(file.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO");
    return file;
}

} // namespace

std::vector<std::string> openHandlesOn(const fs::path& file)
{
    std::error_code error;
    // The links in /proc/self/fd show resolved paths, so file is resolved too: a zero.txt that
    // links to /dev/zero is compared as /dev/zero. The weak form also accepts a path that doesn't
    // exist.
    const fs::path wanted = fs::weakly_canonical(file, error);
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        // A failed read gives an empty path, which would equal wanted when that is empty because
        // file could not be resolved.
        if (!error && target == wanted)
            found.push_back(entry.path().string());
    }
    return found;
}

std::vector<LoadFault> systemLoadFaults()
{
    return {
        LoadFault{"missing",
                  [](const ScratchFolder& d, HeldOpen&) { return d.path() / "notes.txt"; }, nullptr,
                  "Cannot open notes.txt: No such file or directory."},
        LoadFault{"removed_after_the_dialog",
                  [](const ScratchFolder& d, HeldOpen&) { return d.write("notes.txt", "notes"); },
                  [](const fs::path& chosen) { fs::remove(chosen); },
                  "Cannot open notes.txt: No such file or directory."},
        LoadFault{"fifo_without_a_writer",
                  [](const ScratchFolder& d, HeldOpen&) { return fifo(d); }, nullptr,
                  "Cannot open pipe.txt: it is not a regular file."},
        // A writer that never writes: reading would wait for ever.
        LoadFault{"fifo_with_a_silent_writer",
                  [](const ScratchFolder& d, HeldOpen& held) {
                      const fs::path file = fifo(d);
                      // On Linux, O_RDWR opens a FIFO without waiting for the other end, as
                      // O_WRONLY would. The descriptor counts as a writer, so a reader gets no end
                      // of file.
                      const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
                      held.add([fd] { ::close(fd); });
                      return file;
                  },
                  nullptr, "Cannot open pipe.txt: it is not a regular file."},
        LoadFault{"endless_device",
                  [](const ScratchFolder&, HeldOpen&) { return fs::path("/dev/zero"); }, nullptr,
                  "Cannot open zero: it is not a regular file."},
        LoadFault{"link_to_an_endless_device",
                  [](const ScratchFolder& d, HeldOpen&) {
                      fs::create_symlink("/dev/zero", d.path() / "zero.txt");
                      return d.path() / "zero.txt";
                  },
                  nullptr, "Cannot open zero.txt: it is not a regular file."},
        LoadFault{"dangling_link",
                  [](const ScratchFolder& d, HeldOpen&) {
                      // The target is relative to the link's own folder, where no gone.txt is
                      // made: the link exists, but following it fails.
                      fs::create_symlink("gone.txt", d.path() / "notes.txt");
                      return d.path() / "notes.txt";
                  },
                  nullptr, "Cannot open notes.txt: No such file or directory."},
        LoadFault{"link_loop",
                  [](const ScratchFolder& d, HeldOpen&) {
                      // A link can be made before its target exists. Following a.txt leads to
                      // b.txt and back until the system gives up with ELOOP.
                      fs::create_symlink("b.txt", d.path() / "a.txt");
                      fs::create_symlink("a.txt", d.path() / "b.txt");
                      return d.path() / "a.txt";
                  },
                  nullptr, "Cannot open a.txt: Too many levels of symbolic links."},
    };
}

} // namespace quorvel::testing
