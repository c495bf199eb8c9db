// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_bus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace quorvel {
namespace {

bool isSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

} // namespace

void keepFromLaunchingASessionBus()
{
    if (isSet(std::getenv("DBUS_SESSION_BUS_ADDRESS")))
        return;
    // The bus of the user's session manager (systemd's), which libdbus and
    // GLib find there by themselves.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    if (isSet(runtime) && ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 &&
        S_ISSOCK(info.st_mode))
        return;
    // With no address at all, libdbus and GLib would "autolaunch:" a bus;
    // an address of a kind that neither knows makes them give up at once.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace quorvel
