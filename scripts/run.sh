#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up and builds the program, then starts it on the desktop. The tests
# and benchmarks are left for test.sh and the benchmark commands to build.
set -euo pipefail

cd "$(dirname "$0")/.."
bash scripts/setup.sh --target quorvel
exec ./build/quorvel "$@"
