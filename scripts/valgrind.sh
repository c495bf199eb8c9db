#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quorvel with debug information in build-valgrind/ and runs each
# test executable of the windows (tests/windows and tests/faults) once under
# Valgrind's memcheck, on Qt's offscreen platform, several at a time. Fails
# when memcheck reports an error or a definite leak in any process of the
# run, the children the fault tests fork included, or when a test fails.
# The logs are kept in build-valgrind/valgrind-reports/, one per process;
# each error there comes with a ready suppression, but only allocations of
# Qt, fontconfig or GLib that are not ours belong in scripts/valgrind.supp.
#
#   scripts/valgrind.sh [GTEST ARGUMENTS...]   e.g. scripts/valgrind.sh --gtest_filter='Load*'
set -euo pipefail

cd "$(dirname "$0")/.."

bash scripts/install-packages.sh --build valgrind

started=$SECONDS
build=$PWD/build-valgrind
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_BUILD_TESTS=ON -DQUORVEL_BUILD_BENCH=OFF \
    -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}"
cmake --build "$build" --parallel "$(nproc)"
built=$SECONDS

reports=$build/valgrind-reports
rm -rf "$reports"
mkdir -p "$reports"
# A home of the run's own: Qt's file dialog keeps its state there.
home=$build/valgrind-home
rm -rf "$home"
mkdir -p "$home"

mapfile -t executables < <(find "$build/tests/windows" "$build/tests/faults" -maxdepth 1 \
    -type f -executable -name '*_tests' 2>/dev/null | sort)
if ((${#executables[@]} == 0)); then
    echo "No window test executables in $build." >&2
    exit 1
fi

memcheck=(
    valgrind --tool=memcheck
    --error-exitcode=99
    --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite
    --num-callers=40
    --suppressions="$PWD/scripts/valgrind.supp"
    --gen-suppressions=all
)

# Runs one executable; its status goes to a file, since it runs in the
# background. %p gives every process, a forked child too, a log of its own.
run_one() {
    local executable=$1
    shift
    local name
    name=$(basename "$executable")
    # Without the JIT: memcheck can't follow the machine code PCRE2 writes
    # for Qt's regular expressions (the file dialog's name filter), and
    # reports every branch in it.
    local environment=(QT_QPA_PLATFORM=offscreen HOME="$home" QT_ENABLE_REGEXP_JIT=0)
    if [[ $name == window_high_dpi_tests ]]; then
        environment+=(QT_SCALE_FACTOR=2)
    fi
    local status=0
    (cd "$(dirname "$executable")" &&
        env "${environment[@]}" "${memcheck[@]}" --log-file="$reports/$name.%p.log" \
            "$executable" "$@") >"$reports/$name.out" 2>&1 || status=$?
    echo "$status" >"$reports/$name.status"
}

# Each memcheck process of a Qt program takes a few hundred MiB and one core.
parallel=$(nproc)
if ((parallel > ${#executables[@]})); then
    parallel=${#executables[@]}
fi
for executable in "${executables[@]}"; do
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n || true
    done
    run_one "$executable" "$@" &
done
wait

failed=0
for executable in "${executables[@]}"; do
    name=$(basename "$executable")
    status=$(cat "$reports/$name.status")
    errors=$(grep -l -E 'ERROR SUMMARY: [1-9]' "$reports/$name".*.log 2>/dev/null || true)
    tests=$(grep -E '^\[  (PASSED|FAILED)  \] [0-9]+ test' "$reports/$name.out" | tr '\n' ' ' || true)
    if [[ -n $errors ]]; then
        echo "FAIL $name: memcheck errors; ${tests:-no test summary}; in:"
        sed 's/^/    /' <<<"$errors"
        failed=1
    elif ((status != 0)); then
        echo "FAIL $name: exit status $status; ${tests:-no test summary} (see $reports/$name.out)"
        failed=1
    else
        echo "ok   $name: $tests"
    fi
done

echo "Build $((built - started)) s, memcheck run $((SECONDS - built)) s."
if ((failed != 0)); then
    echo "Logs: $reports" >&2
    exit 1
fi
echo "All window tests passed under memcheck with no error and no definite leak."
