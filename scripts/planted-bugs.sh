#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plants bugs one at a time in a scratch copy of the tree and checks that the
# test suite catches each of them. The bugs are the rows of
# scripts/planted-bugs.tsv: the file, the exact text it holds, what the text
# is replaced with, and what a user would see. For each row the copy gets the
# bug, is rebuilt incrementally, and CTest runs; the bug is caught when at
# least one test fails. Rows marked "wine" change the Windows build, which
# is built and tested under wine as scripts/windows.sh does.
#
#   scripts/planted-bugs.sh [ROW...]     every row, or the rows numbered
#
# A row whose text does not stand exactly once in its file fails the run
# before anything is built, so the table moves with the code. A bug that
# doesn't build fails the run too. Exits 1 when any bug is missed. The copy
# and its builds stay in build-planted/ (or QUORVEL_PLANTED_DIR), so that a
# second run is incremental; QUORVEL_JOBS (default: one per core) sets how
# many build and test jobs run at once.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$PWD
table=scripts/planted-bugs.tsv
jobs=${QUORVEL_JOBS:-$(nproc)}
scratch=${QUORVEL_PLANTED_DIR:-$root/build-planted}

# Every row's text must stand once in its file before anything is built.
mapfile -t checked < <(python3 scripts/planted_bugs.py check "$table" "$root" || echo failed)
if ((${#checked[@]} == 0)) || [[ ${checked[-1]} == failed ]]; then
    echo "planted-bugs: $table does not fit the code; mend the rows above" >&2
    exit 1
fi

wanted=("$@")
rows=()
for row in "${checked[@]}"; do
    line=${row%%$'\t'*}
    if ((${#wanted[@]} == 0)) || [[ " ${wanted[*]} " == *" $line "* ]]; then
        rows+=("$row")
    fi
done
if ((${#rows[@]} == 0)); then
    echo "no rows to plant" >&2
    exit 2
fi
needs_wine=no
for row in "${rows[@]}"; do
    IFS=$'\t' read -r _ where _ <<<"$row"
    [[ $where == wine ]] && needs_wine=yes
done

bash scripts/install-packages.sh --build strace python3 xvfb xauth

# The copy holds the tracked and new files of the tree as they are now; a
# file is copied only when it changed, so that the builds stay incremental.
copy=$scratch/tree
mkdir -p "$copy"
python3 - "$root" "$copy" <<'EOF'
import filecmp, os, shutil, subprocess, sys
root, copy = sys.argv[1], sys.argv[2]
listed = subprocess.run(['git', '-C', root, 'ls-files', '-z', '--cached', '--others',
                         '--exclude-standard'], check=True, capture_output=True).stdout
for name in filter(None, listed.decode().split('\0')):
    source, target = os.path.join(root, name), os.path.join(copy, name)
    if not os.path.isfile(source) or os.path.islink(source):
        continue
    if os.path.isfile(target) and filecmp.cmp(source, target, shallow=False):
        continue
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copy2(source, target)
EOF
# The rows' files as they stand, to put back after each bug.
pristine=$scratch/pristine
rm -rf "$pristine"
mkdir -p "$pristine"
for row in "${rows[@]}"; do
    IFS=$'\t' read -r _ _ _ path _ <<<"$row"
    mkdir -p "$pristine/$(dirname "$path")"
    cp -p "$copy/$path" "$pristine/$path"
done
restore() {
    for row in "${rows[@]}"; do
        IFS=$'\t' read -r _ _ _ path _ <<<"$row"
        cmp -s "$pristine/$path" "$copy/$path" || cp "$pristine/$path" "$copy/$path"
    done
}
trap restore EXIT

linux_build=$scratch/build
logs=$scratch/logs
rm -rf "$logs"
mkdir -p "$logs"

build_linux() {
    cmake -S "$copy" -B "$linux_build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_BENCH=OFF \
        -DQUORVEL_WERROR=OFF >/dev/null &&
        cmake --build "$linux_build" --parallel "$jobs"
}
test_linux() {
    (cd "$linux_build" && QT_QPA_PLATFORM=offscreen ctest --parallel "$jobs" --timeout 120)
}
build_wine() {
    (cd "$copy" && QUORVEL_JOBS=$jobs QUORVEL_WERROR=OFF QUORVEL_WINDOWS_STEPS=build bash scripts/windows.sh)
}
test_wine() {
    (cd "$copy" && QUORVEL_JOBS=$jobs QUORVEL_WERROR=OFF QUORVEL_WINDOWS_STEPS=test bash scripts/windows.sh)
}

# The suite must pass on the tree as it is, or a failure says nothing of a bug.
echo "planted-bugs: building and testing the tree as it is in $scratch"
build_linux >"$logs/baseline-build.log" 2>&1 || {
    tail -30 "$logs/baseline-build.log"
    echo "planted-bugs: the tree as it is does not build" >&2
    exit 1
}
test_linux >"$logs/baseline-test.log" 2>&1 || {
    grep -E 'Failed|\*\*\*' "$logs/baseline-test.log" | tail -20
    echo "planted-bugs: the suite fails on the tree as it is" >&2
    exit 1
}
if [[ $needs_wine == yes ]]; then
    test_wine >"$logs/baseline-wine.log" 2>&1 || {
        tail -30 "$logs/baseline-wine.log"
        echo "planted-bugs: the Windows suite fails on the tree as it is" >&2
        exit 1
    }
fi

caught=0
missed=()
broken=()
for row in "${rows[@]}"; do
    IFS=$'\t' read -r line where area path seen <<<"$row"
    python3 scripts/planted_bugs.py plant "$copy/$table" "$line" "$copy"
    log=$logs/row-$line.log
    label="row $line ($where) $area: $seen"
    if ! "build_$where" >"$log" 2>&1; then
        broken+=("$label")
        echo "DOES NOT BUILD  $label (see $log)"
    elif "test_$where" >>"$log" 2>&1; then
        missed+=("$label")
        echo "MISSED          $label"
    else
        # CTest lists the failed tests as "  NN - name (Failed)" after a
        # heading of their own; tests that did not run come under another.
        failing=$(awk '/The following tests FAILED:/ { listed = 1; next }
                       listed && /^[[:space:]]+[0-9]+ - / { sub(/^[[:space:]]+[0-9]+ - /, ""); print $1; next }
                       { listed = 0 }' "$log")
        if [[ -z $failing ]]; then
            # The tests did not run to their end (a package that could not
            # be installed, a build folder that could not be set up): that
            # says nothing of the bug.
            broken+=("$label")
            echo "NOT TESTED      $label (see $log)"
        else
            caught=$((caught + 1))
            echo "caught          $label"
            echo "                by $(wc -l <<<"$failing") tests: $(head -3 <<<"$failing" | paste -sd ' ')"
        fi
    fi
    restore
done

echo
echo "planted-bugs: ${caught} of ${#rows[@]} planted bugs caught"
if ((${#broken[@]} > 0)); then
    printf 'planted-bugs: not built or not tested: %s\n' "${broken[@]}" >&2
fi
if ((${#missed[@]} > 0)); then
    printf 'planted-bugs: missed: %s\n' "${missed[@]}" >&2
fi
if ((${#broken[@]} > 0 || ${#missed[@]} > 0)); then
    exit 1
fi
