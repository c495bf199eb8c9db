#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Started with no desktop to show its windows on, the program prints one
# plain line saying so and exits with status 1 (not Qt's abort).
#
#   no_display_test.sh QUORVEL
set -euo pipefail
program=$1

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

check() {
    local case=$1
    shift
    local out err status=0
    out=$(mktemp)
    err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$program" >"$out" 2>"$err" </dev/null || status=$?
    local lines
    lines=$(wc -l <"$err")
    [ "$status" -eq 1 ] || fail "$case: exit status $status, expected 1; said: $(cat "$err")"
    [ ! -s "$out" ] || fail "$case: wrote to standard output: $(cat "$out")"
    [ "$lines" -eq 1 ] || fail "$case: said $lines lines, expected one:
$(cat "$err")"
    grep -q "graphical desktop" "$err" || fail "$case: the line does not say what is missing: $(cat "$err")"
    echo "$case: $(cat "$err")"
    rm -f "$out" "$err"
}

check "no DISPLAY, X11 asked for" QT_QPA_PLATFORM=xcb
check "no DISPLAY, no platform asked for" -u QT_QPA_PLATFORM
check "a DISPLAY nobody serves" QT_QPA_PLATFORM=xcb DISPLAY=:99999
check "no Wayland compositor" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/nonexistent
