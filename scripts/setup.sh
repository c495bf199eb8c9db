#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages Quorvel needs to build, test and package,
# then configures and builds it in build/: every target, or those named
# (setup.sh --target quorvel). Used by run.sh and test.sh.
set -euo pipefail

cd "$(dirname "$0")/.."

# xvfb, x11-utils, dbus-* and at-spi2-core: the program on a real X display
# with and without a session bus (tests/desktop/session_bus_test.sh).
bash scripts/install-packages.sh --build libbenchmark-dev desktop-file-utils appstream dpkg-dev file strace python3 \
    xvfb x11-utils dbus-x11 dbus-daemon dbus-bin at-spi2-core

# CI sets QUORVEL_WERROR=ON, so that a new warning fails it.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)" "$@"
