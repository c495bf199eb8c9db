/*
 * Runs a test's work in a forked child, so that a limit or user id it takes on ends with the child
 * and the test process keeps its own. The two wrappers supply a prepare step, and runInChild runs
 * it, then the work, and carries the result back through a pipe.
 */
#include "child_process.h"

#include <csignal>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::testing {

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
        // _exit skips the exit handlers and stdio buffers copied from the parent.
        if (!prepare())
            ::_exit(2);
        const std::string result = work();
        const char* data = result.data();
        std::size_t left = result.size();
        while (left > 0) {
            const ssize_t written = ::write(channel[1], data, left);
            if (written <= 0)
                ::_exit(3);
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    // Read to the end before waiting: a result larger than the pipe holds would otherwise block
    // the child for good.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The number shown is the raw wait status: _exit(2) reads as 512.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child: ended with status " + std::to_string(status);
    return result;
}

std::string runWithFileSizeLimit(rlim_t limit, const std::function<std::string()>& work)
{
    return runInChild(
        [limit] {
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
            if (::geteuid() != 0)
                return true;
            // Groups go first, since setuid takes away the right to change them.
            return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
                   ::setuid(kUnprivilegedId) == 0;
        },
        work);
}

} // namespace quorvel::testing
