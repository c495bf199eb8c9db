#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs Quorvel under a virtual X server with each of two real window
# managers, openbox and xfwm4, and checks that every window stays within
# reach: it has the keyboard focus when it opens, Alt+Tab reaches it from
# another program's window, a minimised window comes back with Alt+Tab, it
# is kept out of the task bar only where the window manager keeps such
# windows in its switcher (openbox, not xfwm4), and its WM_CLASS is the
# desktop entry's StartupWMClass. Last, SIGTERM with a file dialog open ends
# the program cleanly (exit status 143).
#
#   scripts/window-managers.sh [PROGRAM]   (default: build/quorvel, built by scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh xvfb xauth xdotool x11-utils openbox xfwm4 dbus
program=$(realpath "${1:-build/quorvel}")
[ -x "$program" ] || { echo "no program at $program; run scripts/setup.sh first" >&2; exit 1; }
window_class=$(sed -n 's/^StartupWMClass=//p' packaging/quorvel.desktop.in)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The checks of one window manager; runs with DISPLAY set and the window
# manager running. Prints one line a check, "ok ..." or "FAIL ...".
check_under() {
    local wm=$1 program=$2 window_class=$3 work=$4
    local passed=0 failed=0 quorvel other

    result() { # NAME CONDITION-STATUS [DETAIL]
        if [ "$2" -eq 0 ]; then
            echo "ok   $wm: $1"
            passed=$((passed + 1))
        else
            echo "FAIL $wm: $1${3:+ ($3)}"
            failed=$((failed + 1))
        fi
    }
    # Polls for up to 5 s until the command succeeds.
    within() {
        local i
        for i in $(seq 50); do
            "$@" >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        return 1
    }
    active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
    wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
    state_is() { [ "$(wm_state "$1")" = "$2" ]; }
    # The one visible window named exactly $1 other than $2.
    find_window() {
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n 1
    }
    start_program() {
        QT_QPA_PLATFORM=xcb HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" \
            "$program" \
            >>"$work/$wm.log" 2>&1 &
        quorvel=$!
    }
    wait_for_window() { # TITLE [NOT-THIS-ID] -> sets window
        window=""
        local i
        for i in $(seq 100); do
            window=$(find_window "$1" "${2:-}")
            [ -n "$window" ] && return 0
            sleep 0.1
        done
        return 1
    }
    check_window() { # ID LABEL
        local id=$1 label=$2 states
        within active_is "$id"
        result "$label has the focus when it opens" $?
        xprop -id "$id" WM_CLASS | grep -q "\"$window_class\"\$"
        result "$label has WM_CLASS $window_class, as StartupWMClass says" $? \
            "$(xprop -id "$id" WM_CLASS)"
        states=$(xprop -id "$id" _NET_WM_STATE)
        if [ "$wm" = openbox ]; then
            grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$states"
            result "$label is kept out of the task bar" $? "$states"
        else
            ! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$states"
            result "$label keeps its task bar entry, without which $wm's switcher skips it" $? \
                "$states"
        fi
        xdotool windowactivate "$other" 2>/dev/null
        within active_is "$other"
        xdotool key alt+Tab
        within active_is "$id"
        result "Alt+Tab from another window reaches $label" $?
        xdotool windowminimize "$id"
        within state_is "$id" Iconic
        result "$label can be minimised (as the window manager allows)" $?
        xdotool windowactivate "$other" 2>/dev/null
        within active_is "$other"
        xdotool key alt+Tab
        within state_is "$id" Normal && within active_is "$id"
        result "Alt+Tab brings the minimised $label back" $? "state $(wm_state "$id")"
    }
    end_program() { # LABEL
        kill -TERM "$quorvel"
        local status=0
        wait "$quorvel" || status=$?
        [ "$status" -eq 143 ]
        result "SIGTERM $1 ends the program cleanly" $? "exit status $status"
    }

    mkdir -p "$work/home" "$work/tmp" "$work/runtime"
    chmod 700 "$work/runtime"
    xmessage -name other -title Other "another program" &
    local other_pid=$!
    wait_for_window Other && other=$window

    start_program
    wait_for_window "Quorvel 1.0" && check_window "$window" Form1
    local form1=$window
    xdotool windowactivate "$form1" 2>/dev/null
    within active_is "$form1"
    xdotool key alt+e
    wait_for_window "Quorvel 1.0" "$form1"
    result "Alt+E opens Form2" $?
    [ -n "$window" ] && check_window "$window" Form2
    end_program "in Form2"

    start_program
    wait_for_window "Quorvel 1.0" && form1=$window
    within active_is "$form1"
    xdotool key alt+d
    # (xdotool's search ignores case: Form1 is excluded by its id.)
    wait_for_window "quorvel 1.0" "$form1" && [ "$(xdotool getwindowname "$window")" = "quorvel 1.0" ]
    result "Alt+D opens Form3" $?
    if [ -n "$window" ]; then
        local form3=$window
        check_window "$form3" Form3
        xdotool windowactivate "$form3" 2>/dev/null
        within active_is "$form3"
        # Alt+B is both Browse and Back: the first press takes the focus to
        # Browse, Space presses it.
        xdotool key alt+b
        sleep 0.3
        xdotool key space
        wait_for_window Open
        result "Browse opens the file dialog in Form3" $?
    fi
    end_program "with the file dialog open"
    [ -z "$(ls -A "$work/tmp")" ]
    result "nothing is left in the temporary folder" $? "$(ls -A "$work/tmp")"

    kill "$other_pid" 2>/dev/null || true
    wait "$other_pid" 2>/dev/null || true
    echo "$wm: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

run_under() {
    local wm=$1 display_fd xvfb wm_pid status=0
    exec {display_fd}<> <(:)
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n 1 "$work/display")
    exec {display_fd}>&-
    case $wm in
    openbox) openbox >"$work/openbox.wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off >"$work/xfwm4.wm.log" 2>&1 & ;;
    esac
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    sleep 0.5
    check_under "$wm" "$program" "$window_class" "$work" || status=$?
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        echo "--- output of quorvel under $wm ---"
        cat "$work/$wm.log" 2>/dev/null || true
    fi
    return "$status"
}

failed=0
# xfwm4 keeps its settings behind D-Bus: each window manager gets a session
# bus of its own.
export -f run_under check_under
export program window_class work
for wm in openbox xfwm4; do
    dbus-run-session -- bash -c "run_under $wm" || failed=1
done
if [ "$failed" -ne 0 ]; then
    echo "Some window of Quorvel is not within reach under a window manager." >&2
    exit 1
fi
echo "Every window is within reach under openbox and xfwm4."
