// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace quorvel::testing {

// What runInChild and its variants give back when the child could not take
// on what prepare asked for (a lower identity, a limit), so that a caller
// can tell "this machine can't do the case" from a result.
inline const std::string kChildNotPrepared = "child: could not be prepared";

// Runs work in a forked child process after prepare, and returns what work
// returned; kChildNotPrepared when prepare failed, or a line starting with
// "child:" when the child did not finish normally.
std::string runInChild(const std::function<bool()>& prepare,
                       const std::function<std::string()>& work);

// ... in a child whose files can't grow beyond limit bytes, so that a write
// fails part-way (with EFBIG, not the default SIGXFSZ that would end it).
std::string runWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& work);

// ... in a child that has given up root, so that file permissions apply as
// they do to every user.
std::string runAsUnprivilegedUser(const std::function<std::string()>& work);

// ... in a child that sees a file system of its own, size bytes large (a
// tmpfs), on folder: nobody else sees it, and it goes with the child.
// Mounting it takes root; elsewhere the child can't be prepared.
std::string runOnSmallFileSystem(const std::filesystem::path& folder, std::size_t size,
                                 const std::function<std::string()>& work);

// The uid and gid runAsUnprivilegedUser takes on when started as root.
inline constexpr unsigned kUnprivilegedId = 65534;

// How a program run by runProgram ended and what it wrote to its standard output.
struct ProgramRun
{
    bool succeeded = false; // exited by itself with code 0
    std::string output;
};

// Runs the program arguments[0] names with the rest as its arguments, its
// standard error and environment this process's, and waits until it ends.
// Throws std::runtime_error when it cannot be started.
ProgramRun runProgram(std::vector<std::string> arguments);

} // namespace quorvel::testing
