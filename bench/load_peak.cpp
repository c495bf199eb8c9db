#include "load_peak.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvel::bench {
namespace {

// Runs program with one argument and returns what it wrote to its output.
std::string outputOf(const std::filesystem::path& program, const std::filesystem::path& argument)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addclose(&actions, channel[1]);

    std::string programText = program.string();
    std::string argumentText = argument.string();
    char* argv[] = {programText.data(), argumentText.data(), nullptr};
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, programText.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    if (spawned != 0) {
        ::close(channel[0]);
        throw std::runtime_error("cannot start " + programText + ": " + std::strerror(spawned));
    }

    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(programText + " failed on " + argumentText);
    return output;
}

} // namespace

LoadPeak measureLoadPeak(const std::filesystem::path& program, const std::filesystem::path& file)
{
    const std::string output = outputOf(program, file);
    unsigned long long loaded = 0;
    unsigned long long before = 0;
    unsigned long long after = 0;
    if (std::sscanf(output.c_str(), "loaded=%llu peak_before=%llu peak=%llu", &loaded, &before,
                    &after) != 3 ||
        after == 0)
        throw std::runtime_error("unexpected output from " + program.string() + ": " + output);
    return LoadPeak{loaded, before, after};
}

} // namespace quorvel::bench
