# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests of this folder: a home, temporary folder and runtime
# folder of the test's own, all empty, and the offscreen platform.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export QT_QPA_PLATFORM=offscreen
unset DBUS_SESSION_BUS_ADDRESS

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# What is in the home and temporary folders now, one entry a line.
left_behind() {
    (cd "$scratch" && find home tmp -mindepth 1 | sort)
}
