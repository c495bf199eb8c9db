// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <sched.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It stands outside the namespaces so that it names
// the C library's variable.
extern char** environ;

namespace quorvel::testing {
namespace {

// Exit codes by which the child tells its parent what went wrong; work that ends the process
// itself with 2 would be taken for a failed preparation.
constexpr int kNotPreparedCode = 2;
constexpr int kCannotReportCode = 3;

// Everything the other end writes until it closes.
std::string readUntilClosed(int fd)
{
    std::string read;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero comes only once every write end is closed, so callers close their own first. An
        // error also ends the loop, with what has arrived so far.
        if (got <= 0)
            break;
        read.append(buffer, static_cast<std::size_t>(got));
    }
    return read;
}

// A write may take fewer bytes than offered, so this goes on from where the last one stopped.
// Empty bytes succeed without a write.
bool writeAll(int fd, const std::string& bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Gives the raw status, to be read with WIFEXITED and its relatives; a signal arriving during the
// wait just starts it again.
int waitForExit(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

// Runs prepare and then work in a forked copy, so lowered limits or a changed user never touch the
// test process. What work returns comes back through a pipe; failures come back as a text
// beginning with "child:" or as kChildNotPrepared.
std::string runInChild(const std::function<bool()>& prepare,
                       const std::function<std::string()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "child: no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "child: no fork";
    if (child == 0) {
        ::close(channel[0]);
        // _exit skips the exit handlers and output buffers copied from the parent, which would
        // otherwise run or be written twice.
        if (!prepare())
            ::_exit(kNotPreparedCode);
        ::_exit(writeAll(channel[1], work()) ? 0 : kCannotReportCode);
    }
    ::close(channel[1]);
    // Read before waiting: a child whose result overfills the pipe blocks until somebody reads,
    // and the two would wait for each other for ever.
    const std::string result = readUntilClosed(channel[0]);
    ::close(channel[0]);
    const int status = waitForExit(child);
    // Checked ahead of the general failure below, which would also match this code.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotPreparedCode)
        return kChildNotPrepared;
    if (WIFSIGNALED(status))
        return "child: ended by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child: exited with code " + std::to_string(WEXITSTATUS(status));
    return result;
}

std::string runWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& work)
{
    return runInChild(
        [limit] {
            // By default this signal ends the process; ignored, it lets the write fail with EFBIG,
            // which the save can report.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit cap{limit, limit};
            return ::setrlimit(RLIMIT_FSIZE, &cap) == 0;
        },
        work);
}

std::string runAsUnprivilegedUser(const std::function<std::string()>& work)
{
    return runInChild(
        [] {
            // Without root there is nothing to give up, and work runs as the current user.
            if (::geteuid() != 0)
                return true;
            // The order matters: once the user is changed, the process may no longer change its
            // groups.
            return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
                   ::setuid(kUnprivilegedId) == 0;
        },
        work);
}

std::string runOnSmallFileSystem(const std::filesystem::path& folder, std::size_t size,
                                 const std::function<std::string()>& work)
{
    return runInChild(
        [&folder, size] {
            // A mount table of the child's own, from which nothing reaches
            // the rest of the system.
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return false;
            const std::string options = "size=" + std::to_string(size) + ",mode=0755";
            // The mount exists only in the child's own mount table and goes away with it, so
            // nothing has to be unmounted.
            return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.c_str()) == 0;
        },
        work);
}

// Captures standard output alone; error output goes where the caller's goes. The first argument is
// the program's path, not looked up in PATH, so the list can't be empty.
ProgramRun runProgram(std::vector<std::string> arguments)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: the pipe becomes its standard output before the
    // original ends are closed.
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addclose(&actions, channel[1]);

    // These pointers lead into arguments, which is this function's own copy and stays unchanged
    // until the program has started.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    // posix_spawn returns its error number instead of setting errno, so the message is made from
    // spawned.
    if (spawned != 0) {
        ::close(channel[0]);
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(spawned));
    }
    ProgramRun run;
    run.output = readUntilClosed(channel[0]);
    ::close(channel[0]);
    const int status = waitForExit(child);
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

} // namespace quorvel::testing
