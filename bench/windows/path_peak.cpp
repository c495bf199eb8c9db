#include "path_peak.h"

#include "step_bench.h"
#include "window_session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quorvel::bench {
namespace {

// The most memory this process has had resident so far, in bytes.
std::uint64_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            std::uint64_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Runs the program arguments[0] names and returns what it wrote to its standard output.
std::string outputOf(std::vector<std::string> arguments)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addclose(&actions, channel[1]);

    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    if (spawned != 0) {
        ::close(channel[0]);
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(spawned));
    }

    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the measuring process failed: " + output);
    return output;
}

const char* nameOf(CipherWindowKind kind)
{
    return kind == CipherWindowKind::Encrypt ? "Form2" : "Form3";
}

} // namespace

std::optional<CipherWindowKind> windowKindNamed(std::string_view name)
{
    if (name == "Form2")
        return CipherWindowKind::Encrypt;
    if (name == "Form3")
        return CipherWindowKind::Decrypt;
    return std::nullopt;
}

int runPathPeakHere(CipherWindowKind kind, const std::filesystem::path& file,
                    const std::filesystem::path& saved)
{
    try {
        WindowSession session(kind);
        const std::uint64_t before = peakResidentBytes();
        session.browse(file);
        session.typePassword(QString::fromLatin1(kPassword));
        session.run();
        session.save(saved);
        const std::uint64_t peak = peakResidentBytes();
        std::cout << "peak_before=" << before << " peak=" << peak
                  << " saved=" << std::filesystem::file_size(saved) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cout << error.what() << std::endl;
        return 1;
    }
}

PathPeak measurePathPeak(CipherWindowKind kind, const std::filesystem::path& file,
                         const std::filesystem::path& saved)
{
    const std::string output =
        outputOf({std::filesystem::read_symlink("/proc/self/exe").string(),
                  std::string(kPeakPathSwitch), nameOf(kind), file.string(), saved.string()});
    unsigned long long before = 0;
    unsigned long long peak = 0;
    unsigned long long savedBytes = 0;
    if (std::sscanf(output.c_str(), "peak_before=%llu peak=%llu saved=%llu", &before, &peak,
                    &savedBytes) != 3 ||
        peak == 0)
        throw std::runtime_error("unexpected output of the measuring process: " + output);
    return PathPeak{before, peak, savedBytes};
}

} // namespace quorvel::bench
