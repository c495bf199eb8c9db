#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# On an X display where no D-Bus session bus runs (ssh -X, a bare X session),
# the program starts no bus of its own: however it ends (SIGTERM, SIGKILL),
# nothing is left in the home or runtime folder (no ~/.dbus/session-bus) and
# no process of its (no dbus-launch, no dbus-daemon) goes on running. Where
# a session bus runs, the program still reaches the accessibility bus
# through it, as a screen reader needs.
#
#   session_bus_test.sh QUORVEL
set -euo pipefail
program=$1

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
for tool in Xvfb xwininfo dbus-launch dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (Debian packages xvfb, \
x11-utils, dbus-x11, dbus-daemon, dbus-bin, at-spi2-core)"
done

# Qt's X11 platform, which only this test of the suite uses, has
# libxkbcommon-x11 copy names with strndup from a buffer they end, not a NUL:
# the sanitizer's strict string checks report that as a read past the end.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
fi

scratch=$(mktemp -d)
xvfb=
quorvel=
cleanup() {
    [ -z "$quorvel" ] || kill -KILL "$quorvel" 2>/dev/null || true
    # What a failed case left running, such as a bus it launched.
    local pid
    for pid in $({ grep -lz "^HOME=$scratch/" /proc/[0-9]*/environ 2>/dev/null || true; } | cut -d/ -f3); do
        kill "$pid" 2>/dev/null || true
    done
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    grep -q '^[0-9]' "$scratch/display" 2>/dev/null && break
    sleep 0.1
done
display=:$(head -n 1 "$scratch/display")
[ "$display" != : ] || fail "Xvfb did not start"

# Polls for up to 30 s until the command succeeds: a loaded machine can take
# many seconds to start a program.
within() {
    local i
    for i in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
main_window_shown() {
    DISPLAY=$display xwininfo -root -tree | grep -q '"Quorvel 1.0"'
}
# Every process, other than those of this test, that runs with home as its home.
processes_of() { # HOME
    { grep -lzx "HOME=$1" /proc/[0-9]*/environ 2>/dev/null || true; } | cut -d/ -f3 |
        while read -r pid; do ps -o pid=,args= -p "$pid" || true; done
}

# The program, started with a home, temporary and runtime folder of its own
# and what env is given first; sets quorvel and home.
start() { # CASE [ENV-OPTION...]
    local case=$1
    shift
    home=$scratch/$case/home
    mkdir -p "$home" "$scratch/$case/tmp" "$scratch/$case/runtime"
    chmod 700 "$scratch/$case/runtime"
    env "$@" HOME="$home" TMPDIR="$scratch/$case/tmp" XDG_RUNTIME_DIR="$scratch/$case/runtime" \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" >"$scratch/$case.log" 2>&1 &
    quorvel=$!
    within main_window_shown || fail "$case: the main window did not show: $(cat "$scratch/$case.log")"
}

for signal in TERM KILL; do
    case=no_bus_$signal
    start "$case" -u DBUS_SESSION_BUS_ADDRESS
    # Long enough for a bus to be launched, as it was within a second.
    sleep 2
    kill -"$signal" "$quorvel"
    { wait "$quorvel"; } 2>/dev/null || true
    quorvel=
    left=$(cd "$scratch/$case" && find home tmp runtime -mindepth 1 | sort)
    [ -z "$left" ] || fail "$case: left behind: $left"
    sleep 0.5
    running=$(processes_of "$home")
    [ -z "$running" ] || fail "$case: still running after the program ended:
$running"
    echo "ok   no session bus, ended by SIG$signal: nothing written, nothing left running"
done

# The accessibility bus, as Orca turns it on, and the program on it.
with_a_session_bus() {
    set -euo pipefail
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    [ -n "$address" ] || fail "the accessibility bus did not start (Debian package at-spi2-core)"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
    start with_bus
    on_accessibility_bus() {
        local name
        for name in $(dbus-send --bus="$address" --print-reply=literal \
            --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames); do
            [[ $name == :* ]] || continue
            [ "$(dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus \
                / org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
                awk '{ print $2 }')" = "$quorvel" ] && return 0
        done
        return 1
    }
    within on_accessibility_bus || fail "the program is not on the accessibility bus"
    kill -TERM "$quorvel"
    { wait "$quorvel"; } 2>/dev/null || true
    quorvel=
    echo "ok   with a session bus: the program is on the accessibility bus"
}
export -f with_a_session_bus within main_window_shown start fail
export display scratch program
# The buses keep their sockets and settings in a home of their own.
mkdir -p "$scratch/bus/home" "$scratch/bus/runtime"
chmod 700 "$scratch/bus/runtime"
HOME=$scratch/bus/home XDG_RUNTIME_DIR=$scratch/bus/runtime \
    dbus-run-session -- bash -c with_a_session_bus 2>"$scratch/bus.log" ||
    fail "with a session bus: $(cat "$scratch/bus.log")"
