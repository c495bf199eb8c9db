// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_map_timer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Starts program by its path, without a search through PATH, and returns a process the caller must
// pass to end. The pointer arrays borrow the callers' strings, which need to last only for this
// call.
pid_t spawn(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno.
    if (const int error =
            ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data());
        error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    return pid;
}

// Asks the process to stop and blocks until it has exited. The wait also reaps it, so no zombie is
// left, and starts again when a signal interrupts it.
void end(pid_t pid)
{
    ::kill(pid, SIGTERM);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The environment of this process with DISPLAY set to display and the X11
// platform chosen, for the programs started.
std::vector<std::string> environmentFor(const std::string& display)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // Old entries are dropped before the new ones are added, because with a name given twice
        // it is unclear which one a program reads. The equals sign in the prefix keeps variables
        // whose names merely begin the same.
        const std::string_view entry(*variable);
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("QT_QPA_PLATFORM="))
            environment.emplace_back(entry);
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    return environment;
}

} // namespace

// Holds the connection and the server process as plain handles; ~WindowMapTimer releases them, not
// this struct.
struct WindowMapTimer::Display
{
    pid_t server = 0; // the Xvfb started here, or 0
    std::string name;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    std::vector<std::string> environment;
};

// Leaves the connection listening for maps on the root window, ready for timeToFirstMap. If it
// throws, the destructor does not run, so a server already started is ended here by hand.
WindowMapTimer::WindowMapTimer() : display_(std::make_unique<Display>())
{
    Display& d = *display_;
    if (const char* given = std::getenv("QUORVEL_BENCH_DISPLAY")) {
        d.name = given;
    } else {
        // Xvfb says the number of the display it took on the pipe once it
        // accepts connections.
        int ready[2];
        if (::pipe(ready) != 0)
            throw std::runtime_error("cannot make a pipe for Xvfb");
        // The write end of the pipe has no close-on-exec flag, so Xvfb inherits it under the same
        // number and can be told that number.
        d.server = spawn("/usr/bin/Xvfb",
                         {"-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24",
                          "-nolisten", "tcp"},
                         environmentFor(""));
        ::close(ready[1]);
        // With this process's write end closed, Xvfb holds the only one. If it exits early, poll
        // wakes at once and read returns 0, instead of the wait lasting the full ten seconds.
        pollfd wait{ready[0], POLLIN, 0};
        // Zero-filled and read one byte short, so the text stays terminated for atoi.
        char number[16] = {};
        const bool started =
            ::poll(&wait, 1, 10'000) == 1 && ::read(ready[0], number, sizeof number - 1) > 0;
        ::close(ready[0]);
        if (!started) {
            end(d.server);
            throw std::runtime_error("Xvfb did not start (is the package xvfb installed?)");
        }
        // Xvfb writes the number and a line feed; atoi stops at the latter, so "99\n" becomes
        // ":99".
        d.name = ':';
        d.name += std::to_string(std::atoi(number));
    }
    d.connection = xcb_connect(d.name.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(d.connection) != 0) {
        if (d.server != 0)
            end(d.server);
        throw std::runtime_error("cannot reach the X display " + d.name);
    }
    d.root = xcb_setup_roots_iterator(xcb_get_setup(d.connection)).data->root;
    // On the root window this mask reports the maps of its direct children, which are the
    // top-level windows.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.connection, d.root, XCB_CW_EVENT_MASK, &mask);
    // xcb buffers requests; unsent, this one could reach the server after a program had already
    // mapped its window.
    xcb_flush(d.connection);
    d.environment = environmentFor(d.name);
}

WindowMapTimer::~WindowMapTimer()
{
    xcb_disconnect(display_->connection);
    // A display named by the environment was not started here and is left running.
    if (display_->server != 0)
        end(display_->server);
}

double WindowMapTimer::timeToFirstMap(const std::string& program,
                                      const std::vector<std::string>& arguments)
{
    Display& d = *display_;
    // What came before this program is not its map.
    while (xcb_generic_event_t* event = xcb_poll_for_event(d.connection))
        std::free(event);
    // Taken before the spawn, so the cost of starting the process is part of the result.
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(program, arguments, d.environment);
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    const int fd = xcb_get_file_descriptor(d.connection);
    while (Clock::now() < deadline) {
        // The queue is emptied before each poll, because xcb may already have read events from the
        // socket, and poll would not wake for those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(d.connection)) {
            // The top bit of the type marks events sent by a client, so it is masked off: 147 &
            // 0x7F is 19, a map notify. Override-redirect windows, such as menus and tooltips, do
            // not count as the program's first window.
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                reinterpret_cast<xcb_map_notify_event_t*>(event)->event == d.root &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) {
                // Read before end, whose wait for the program to exit would otherwise be counted.
                const Clock::time_point at = Clock::now();
                end(pid);
                return std::chrono::duration<double, std::milli>(at - start).count();
            }
        }
        // Sleeps until the server sends something, but at most 100 ms, so that the deadline is
        // checked even when nothing arrives.
        pollfd wait{fd, POLLIN, 0};
        ::poll(&wait, 1, 100);
    }
    // The program is ended on this path too, so that it cannot map a window during a later timing.
    end(pid);
    throw std::runtime_error(program + " mapped no window within 10 s");
}

} // namespace quorvel::bench
