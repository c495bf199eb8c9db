#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every system call of the save whose result can fail is made to fail, one at
# a time, by strace: the save says so, and leaves the file as the message
# says, with nothing else in the folder. Over an existing file and into a new
# one (a new file put in place) and over a file with a second hard link
# (written in place).
#
#   injected_faults_test.sh SAVE_FILE
set -euo pipefail
save_file=$1

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
command -v strace >/dev/null || fail "strace is not installed (Debian package strace)"
# LeakSanitizer can't look for leaks in a traced process.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
old=$'the old text, longer than the new one\r\n'
new=$'new text'
cannot="Cannot save notes.txt"
part="; the file now holds only part of the new text."
old_end="; the file now holds the new text followed by the end of the old one."
not_kept="; the file now holds the new text, but the disk may not have kept it."

# Makes the folder for a kind of save; prints the names it should hold
# afterwards.
prepare() { # KIND FOLDER
    case $1 in
    new) ;;
    replaced) printf '%s' "$old" >"$2/notes.txt" ;;
    in_place)
        printf '%s' "$old" >"$2/notes.txt"
        ln "$2/notes.txt" "$2/other-name.txt"
        ;;
    esac
}

# The system calls the save makes, one name a line in order, as strace sees them.
calls_of_save() { # KIND
    local folder=$scratch/trace-$1
    mkdir "$folder"
    prepare "$1" "$folder"
    (cd "$folder" && strace -f -qq -o "$scratch/trace-$1.log" \
        -e trace=pwrite64,fsync,fdatasync,ftruncate,fallocate,linkat,renameat,close \
        "$save_file" notes.txt "$new" >/dev/null) || fail "$1: the save failed untouched"
    # The calls after the program's own start, from the first one of the save.
    sed -n 's/^[0-9]* *\([a-z0-9_]*\)(.*/\1/p' "$scratch/trace-$1.log" |
        awk '/^(pwrite64|fallocate)$/ { on = 1 } on'
}

# The number N for strace's when=N: which call of that name is the one
# that the case makes fail. close is counted from the program's start, and
# the one meant is the first after the save's last write.
occurrence() { # KIND CALL NTH
    local log=$scratch/trace-$1.log
    if [ "$2" = close ]; then
        awk '/ pwrite64\(/ { seen = 1; after = closes + 0 }
             / close\(/ { closes++; if (seen && !found && closes > after) { print closes; found = 1 } }' \
            "$log"
    else
        echo "$3"
    fi
}

check() { # KIND CALL NTH ERROR EXPECTED_CONTENT EXPECTED_MESSAGE
    local kind=$1 call=$2 nth=$3 error=$4 content=$5 message=$6
    local folder=$scratch/$kind-$call-$nth said status=0 names expected_names
    grep -qx "$call" <<<"${calls[$kind]}" ||
        fail "$kind: the save makes no $call call, which this case needs"
    mkdir "$folder"
    prepare "$kind" "$folder"
    expected_names=$(ls -A "$folder")
    [ "$kind" = new ] && [ "$content" != none ] && expected_names=notes.txt
    said=$(cd "$folder" && strace -f -qq -o /dev/null -e trace="$call" \
        -e inject="$call:error=$error:when=$(occurrence "$kind" "$call" "$nth")" \
        "$save_file" notes.txt "$new") || status=$?
    [ "$status" -eq 1 ] || fail "$kind, $call #$nth failing: exit status $status, said: $said"
    [ "$said" = "$message" ] || fail "$kind, $call #$nth failing: said \"$said\", expected \"$message\""
    if [ "$content" = none ]; then
        [ ! -e "$folder/notes.txt" ] || fail "$kind, $call #$nth failing: a file was left"
    else
        printf '%s' "$content" >"$scratch/expected"
        cmp -s "$folder/notes.txt" "$scratch/expected" ||
            fail "$kind, $call #$nth failing: the file holds $(od -c "$folder/notes.txt"), expected $(od -c "$scratch/expected")"
    fi
    if [ "$kind" = in_place ]; then
        cmp -s "$folder/notes.txt" "$folder/other-name.txt" || fail "$kind: the two names differ"
    fi
    names=$(ls -A "$folder")
    [ "$names" = "$expected_names" ] || fail "$kind, $call #$nth failing: the folder holds
$names
expected
$expected_names"
    echo "ok $kind, $call #$nth fails with $error: $said"
}

declare -A calls
for kind in new replaced in_place; do
    calls[$kind]=$(calls_of_save "$kind")
done

whole=$new$'\r\n'
# A new file: nothing is left behind, unless the folder's sync fails after
# the file took its name.
check new pwrite64 1 EIO none "$cannot: Input/output error."
check new fsync 1 EIO none "$cannot: Input/output error."
check new linkat 1 EIO none "$cannot: Input/output error."
check new close 1 EIO none "$cannot: Input/output error."
check new fsync 2 EIO "$whole" "$cannot: Input/output error$not_kept"
# Over an existing file: the old file is kept whole, up to the folder's sync.
check replaced pwrite64 1 ENOSPC "$old" "$cannot: the disk is full."
check replaced pwrite64 2 EIO "$old" "$cannot: Input/output error."
check replaced fsync 1 EIO "$old" "$cannot: Input/output error."
check replaced linkat 1 EIO "$old" "$cannot: Input/output error."
check replaced close 1 EIO "$old" "$cannot: Input/output error."
check replaced renameat 1 EIO "$old" "$cannot: Input/output error."
check replaced fsync 2 EIO "$whole" "$cannot: Input/output error$not_kept"
# In place: refused whole while nothing is written, then said plainly.
check in_place fallocate 1 ENOSPC "$old" "$cannot: the disk is full."
check in_place pwrite64 1 EIO "$old" "$cannot: Input/output error."
check in_place pwrite64 2 ENOSPC "$new${old:${#new}}" "$cannot: the disk is full$part"
check in_place fdatasync 1 EIO "$new"$'\r\n'"${old:${#whole}}" "$cannot: Input/output error$part"
check in_place ftruncate 1 EIO "$new"$'\r\n'"${old:${#whole}}" "$cannot: Input/output error$old_end"
check in_place fdatasync 2 EIO "$whole" "$cannot: Input/output error$not_kept"
check in_place close 1 EIO "$whole" "$cannot: Input/output error$not_kept"

# Killed while the new file is written or synced, the save leaves the old file
# whole and nothing beside it: the new file has no name until it is complete.
for kind in new replaced; do
    for call in pwrite64 fsync; do
        folder=$scratch/$kind-killed-at-$call
        mkdir "$folder"
        prepare "$kind" "$folder"
        expected_names=$(ls -A "$folder")
        status=0
        (cd "$folder" && strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=KILL" \
            "$save_file" notes.txt "$new" >/dev/null 2>&1) 2>/dev/null || status=$?
        [ "$status" -ne 0 ] || fail "$kind, killed at $call: the save went on"
        [ "$(ls -A "$folder")" = "$expected_names" ] ||
            fail "$kind, killed at $call: the folder holds $(ls -A "$folder")"
        if [ "$kind" = replaced ]; then
            printf '%s' "$old" >"$scratch/expected"
            cmp -s "$folder/notes.txt" "$scratch/expected" || fail "$kind, killed at $call: the old file changed"
        fi
        echo "ok $kind, killed at $call: the folder is as it was"
    done
done
