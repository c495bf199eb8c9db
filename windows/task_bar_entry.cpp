// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_bar_entry.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef QUORVEL_X11
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace quorvel {

#ifdef QUORVEL_X11
namespace {

// Window managers that keep a dialog-type window marked to skip the task
// bar in their Alt+Tab switcher and bring it back from there when it is
// minimised (checked by scripts/window-managers.sh). Xfwm4, for one, leaves
// such windows out of its switcher.
constexpr const char* kKeepSkippedWindowsInSwitcher[] = {"Openbox"};

struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// The atom of one of the window manager's property names, all short enough
// for the request's 16-bit length.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type)
{
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
}

// The name the running window manager gives itself (EWMH), or nothing.
QByteArray windowManagerName(xcb_connection_t* connection, xcb_window_t root)
{
    const auto check =
        property(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4)
        return {};
    const xcb_window_t manager = *static_cast<xcb_window_t*>(xcb_get_property_value(check.get()));
    const auto name = property(connection, manager, atom(connection, "_NET_WM_NAME"),
                               atom(connection, "UTF8_STRING"));
    if (!name || name->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                      xcb_get_property_value_length(name.get()));
}

} // namespace

void keepOutOfTaskBarWhereReachable(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers for X11 too, without a connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray manager = windowManagerName(connection, root);
    if (std::none_of(std::begin(kKeepSkippedWindowsInSwitcher),
                     std::end(kKeepSkippedWindowsInSwitcher),
                     [&](const char* name) { return manager == name; }))
        return;
    // Before the window is mapped the client sets _NET_WM_STATE itself; Qt
    // adds its own states to what it finds there when it shows the window.
    const xcb_atom_t skipTaskBar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skipTaskBar);
    xcb_flush(connection);
}

#else

void keepOutOfTaskBarWhereReachable(QWidget&) {}

#endif

} // namespace quorvel
