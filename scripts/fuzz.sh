#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs every one of them at
# once for SECONDS seconds (default 60), each from a scratch copy of its seed
# corpus in fuzz/corpus/<target>/. Fails when any target finds a fault; the
# input that caused it is kept in build-fuzz/findings/<target>/ and the
# target's output in build-fuzz/fuzz-logs/<target>.log. Such an input, kept
# in the corpus once the fault is mended, is replayed by CTest ever after.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS]" >&2
    exit 2
fi

cd "$(dirname "$0")/.."

bash scripts/install-packages.sh --build clang libclang-rt-14-dev

targets=()
for source in fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done

cmake --preset fuzz -DQUORVEL_WERROR="${QUORVEL_WERROR:-OFF}"
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
logs=build-fuzz/fuzz-logs
rm -rf "$logs" build-fuzz/findings
mkdir -p "$logs"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

declare -A pids
for target in "${targets[@]}"; do
    work=$scratch/$target
    mkdir -p "$work/corpus" "$work/findings" "$work/tmp"
    cp -R "fuzz/corpus/$target/." "$work/corpus/"
    options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/findings/")
    # Each target's scratch files go to its own temporary folder.
    TMPDIR=$work/tmp "build-fuzz/fuzz/$target" "${options[@]}" "$work/corpus" \
        >"$logs/$target.log" 2>&1 &
    pids[$target]=$!
done

failed=()
for target in "${targets[@]}"; do
    if wait "${pids[$target]}"; then
        status=ok
    else
        status=FAILED
        failed+=("$target")
        mkdir -p build-fuzz/findings
        cp -R "$scratch/$target/findings" "build-fuzz/findings/$target"
    fi
    runs=$(grep -o 'Done [0-9]* runs' "$logs/$target.log" | grep -o '[0-9]*' || echo "?")
    echo "$target: $status, ${runs} runs in ${seconds} s"
done

if ((${#failed[@]} > 0)); then
    for target in "${failed[@]}"; do
        echo "--- $target (full output in $logs/$target.log)"
        grep -m1 -B2 -A20 -E 'property violated|ERROR:|runtime error' "$logs/$target.log" || tail -40 "$logs/$target.log"
    done
    echo "Faults found by: ${failed[*]}; inputs in build-fuzz/findings/" >&2
    echo "Once a fault is mended, keep its input in fuzz/corpus/<target>/ under a name that says" >&2
    echo "what it found: the target's corpus test in CTest then replays it in every build." >&2
    exit 1
fi
echo "No faults found."
