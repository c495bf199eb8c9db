#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quorvel with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ (the asan preset) and runs every test under them on Qt's
# offscreen platform. Fails when a test fails or when any process of the
# run, a child of a test included, reports an error or a leak; the reports
# are kept in build-asan/sanitizer-reports/.
#
#   scripts/sanitize.sh [CTEST ARGUMENTS...]   e.g. scripts/sanitize.sh -R Load
set -euo pipefail

cd "$(dirname "$0")/.."

bash scripts/install-packages.sh --build desktop-file-utils appstream dpkg-dev file strace python3

cmake --preset asan -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}"
cmake --build --preset asan --parallel "$(nproc)"

reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"

# Reports go to files, one per process, so that none is lost in a test's
# output or in a child whose exit status nobody reads.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1:log_path=$reports/asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan
export LSAN_OPTIONS=print_suppressions=0

status=0
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" "$@" || status=$?

shopt -s nullglob
found=("$reports"/*)
if ((${#found[@]} > 0)); then
    for report in "${found[@]}"; do
        echo "=== $report"
        cat "$report"
    done
    echo "Sanitizer reports: ${#found[@]}, kept in $reports" >&2
    exit 1
fi
if ((status != 0)); then
    echo "Tests failed under the sanitizers." >&2
    exit "$status"
fi
echo "All tests passed with no sanitizer report."
