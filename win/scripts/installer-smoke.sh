#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the NSIS installer under wine in a fresh prefix, silently as an
# administrator's deployment would: first as Windows 8.1, which it refuses,
# then as Windows 10, and checks what it installed: the
# program in Program Files, the Start menu entry, the entry in the list of
# installed programs. Then runs the uninstaller and checks that all of it
# is gone again.
#
#   win/scripts/installer-smoke.sh BUILD ARCH INSTALLER
set -euo pipefail

build=$(cd "$1" && pwd)
arch=$2
flavour=win32
[[ $arch == x86_64 ]] && flavour=win64
installer=$(realpath "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/win/scripts/wine-env.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-installer.XXXXXX")
trap 'WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "installer smoke test: FAILED: $*" >&2
    exit 1
}

make_wine_run "$work" "$arch" "$work/prefix"
make_wine_prefix "$work/wine-run"
export WINEPREFIX=$work/prefix

program_folder="$WINEPREFIX/drive_c/Program Files/Quorvel"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel.lnk"
uninstall_key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Quorvel'
# The entry in the list of installed programs, as wine keeps it on disk.
uninstall_entry() {
    wineserver --wait
    sed -n "/^\[$uninstall_key\]/,/^\$/p" "$WINEPREFIX/system.reg"
}

# On a Windows older than 10 the installer refuses, and installs nothing.
"$work/wine-run" reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win81 /f >/dev/null
if "$work/wine-run" "$installer" /S; then
    fail "the installer went ahead on Windows 8.1"
fi
wineserver --wait
[[ ! -e $program_folder ]] || fail "the installer refused Windows 8.1 but installed all the same"
"$work/wine-run" reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null

"$work/wine-run" "$installer" /S
wineserver --wait
cmp "$build/quorvel.exe" "$program_folder/quorvel.exe" ||
    fail "Program Files\\Quorvel\\quorvel.exe is not the built program"
# The licence, the notices and the readme travel with the program, as in the zip.
for file in COPYING.txt THIRD-PARTY-NOTICES.txt README.txt; do
    cmp "$build/win/packaging/zip/quorvel-1.0-$flavour/$file" "$program_folder/$file" ||
        fail "Program Files\\Quorvel\\$file is not the one of the zip"
done
[[ -f $program_folder/uninstall.exe ]] || fail "no uninstaller was installed"
[[ -f $shortcut ]] || fail "no Start menu entry"
grep -aq 'quorvel.exe' "$shortcut" || fail "the Start menu entry does not start quorvel.exe"
entry=$(uninstall_entry)
[[ -n $entry ]] || fail "no entry in the list of installed programs"
for value in '"DisplayName"="Quorvel 1.0"' '"DisplayVersion"="1.0"' '"DisplayIcon"=' \
    '"UninstallString"='; do
    grep -qF "$value" <<<"$entry" || fail "the installed programs entry lacks $value"
done

# The uninstaller copies itself away and runs from there; wineserver --wait
# waits for that copy too.
"$work/wine-run" "C:\\Program Files\\Quorvel\\uninstall.exe" /S
wineserver --wait
[[ ! -e $program_folder ]] || fail "Program Files\\Quorvel is still there: $(ls -A "$program_folder")"
[[ ! -e $shortcut ]] || fail "the Start menu entry is still there"
[[ -z $(uninstall_entry) ]] || fail "the installed programs entry is still there"

echo "installer smoke test ($arch): passed - refused Windows 8.1, installed into Program Files" \
    "with a Start menu entry and an uninstaller entry, and uninstalled without a trace"
