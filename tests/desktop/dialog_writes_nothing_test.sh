#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A file dialog writes nothing to the disk: while the program cancels a
# Browse, opens a file by Browse and cancels a Save, strace sees no file
# opened for writing, no folder made, nothing renamed, removed or synced.
#
#   dialog_writes_nothing_test.sh DIALOG_SESSION
set -euo pipefail
session=$1
source "$(dirname "$0")/session_environment.sh"
command -v strace >/dev/null || fail "strace is not installed (Debian package strace)"

file=$scratch/notes.txt
printf 'private notes\r\n' >"$file"
log=$scratch/strace.log
out=$scratch/out
# LeakSanitizer can't look for leaks in a traced process; the sanitizer run
# checks for leaks in every other test.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
fi
strace -f -qq -y -o "$log" \
    -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,truncate,ftruncate,fsync,fdatasync,sync_file_range,write \
    "$session" dialogs "$file" >"$out" 2>"$scratch/err" || fail "the session failed: $(cat "$scratch/err")"
grep -qx "dialogs end" "$out" || fail "the session did not go through its dialogs: $(cat "$out")"

# The calls between the session's two lines on standard output.
between=$scratch/between
awk '/write\(1<[^>]*>, "dialogs begin\\n"/ { on = 1; next }
     /write\(1<[^>]*>, "dialogs end\\n"/ { on = 0 }
     on' "$log" >"$between"
[ -s "$between" ] || fail "strace saw nothing between the markers"

# Writes only to standard output and error, pipes, sockets, the terminal and
# /dev/null; opens for reading only; no call that makes, moves, removes or syncs a file.
offending=$(grep -E \
    -e '(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC).* = [0-9]' \
    -e '(creat|mkdir|mkdirat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|truncate|ftruncate)\(.* = 0' \
    -e '(fsync|fdatasync|sync_file_range)\(' \
    "$between" | grep -v -E '"/dev/null"|O_RDWR[^"]*"/dev/(dri|shm)' || true)
written=$(grep -E '^[0-9]+ +write\([0-9]+</' "$between" |
    grep -v -E 'write\(([12]|[0-9]+<(pipe|socket|anon_inode|/dev/null|/dev/pts))' || true)
[ -z "$offending$written" ] || fail "the dialogs touched the disk:
$offending
$written"
[ -z "$(left_behind)" ] || fail "left behind: $(left_behind)"
echo "$(wc -l <"$between") calls traced while the dialogs ran, none of them wrote to the disk"
