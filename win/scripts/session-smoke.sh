#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real quorvel.exe under wine on a virtual X screen, in a fresh
# wine prefix, and goes through Encrypt as a user would, with the keyboard:
# Browse a file holding every byte value 0-255, type a password, Encrypt,
# save through the Save As dialog (Windows' own dialogs: a full path typed
# into the name box, then Enter). Then checks the saved bytes, that the
# program ended when its window was closed, and that it left nothing in the
# registry or in the user's profile.
#
#   win/scripts/session-smoke.sh BUILD ARCH
set -euo pipefail

build=$(cd "$1" && pwd)
arch=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/win/scripts/wine-env.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-session.XXXXXX")
xvfb_pid=
cleanup() {
    WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null || true
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "session smoke test: FAILED: $*" >&2
    # A picture of the screen helps to see where it stopped, where
    # ImageMagick is installed.
    if [[ -n ${DISPLAY:-} ]] && command -v import >/dev/null; then
        import -window root "$build/session-smoke-failure.png" &&
            echo "the screen is in $build/session-smoke-failure.png" >&2
    fi
    exit 1
}

make_wine_run "$work" "$arch" "$work/prefix"
wine_run=$work/wine-run
make_wine_prefix "$wine_run"
export WINEPREFIX=$work/prefix

start_xvfb "$work"

# What the prefix holds before the session: the user's registry keys under
# Software and every file.
registry_keys() {
    wineserver --wait
    sed -n 's/^\[\(Software\\\\[^]]*\)\].*/\1/p' "$WINEPREFIX/user.reg" | sort
}
prefix_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./quorvel-smoke -prune -o -type f -print | sort)
}
registry_keys >"$work/keys-before"
prefix_files >"$work/files-before"

folder=$WINEPREFIX/drive_c/quorvel-smoke
mkdir -p "$folder"
perl -e 'print map { chr } 0 .. 255' >"$folder/every-byte.txt"
password=7
perl -e '$k = shift; print map { chr(ord($_) ^ $k) } split //, join "", map({ chr } 0 .. 255), "\r\n"; print "\r\n"' \
    "$password" >"$work/expected.txt"

# Started in the scratch folder, where the dialogs open first.
(cd "$work" && exec "$wine_run" "$build/quorvel.exe") >"$work/quorvel.log" 2>&1 &
quorvel_pid=$!

# The window whose caption is exactly $1, once it is there; with a second
# argument, one other than that window.
window() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" |
            tail -n 1) || true
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# Waits until no window has the caption $1.
gone() {
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
# Sets left and top to the screen position of the window's client area,
# which is $2 by $3 pixels: whether wine draws a frame and caption around it
# (and how large) depends on the window's style, so it is worked out from
# the size of the X window.
client_origin() {
    local X Y WIDTH HEIGHT SCREEN WINDOW border
    eval "$(xdotool getwindowgeometry --shell "$1")"
    border=$(((WIDTH - $2) / 2))
    left=$((X + border))
    top=$((Y + HEIGHT - $3 - border))
}
# Clicks at x,y of the window's client area.
click() {
    local left top
    client_origin "$1" "$2" "$3"
    xdotool mousemove $((left + $4)) $((top + $5)) click 1
    sleep 0.3
}
# Makes the window the active one with a click at x,y of its client area
# (on no control), then types keys into it.
keys() {
    click "$@"
    shift 5
    if (($# > 0)); then
        xdotool key --delay 80 "$@"
    fi
}
type_text() {
    xdotool type --delay 40 "$1"
}

# The windows' client sizes in pixels, and a place in each that is no control:
# the main window's banner, the blank right of the Encrypt window's title.
main_size=(170 165)
form2_size=(300 409)
main=$(window "Quorvel 1.0") || fail "the main window did not appear"
keys "$main" "${main_size[@]}" 85 40 alt+e
form2=$(window "Quorvel 1.0" "$main") || fail "the Encrypt window did not appear"
# "&Browse" and "&Back" share Alt+B, which so only moves the focus.
keys "$form2" "${form2_size[@]}" 200 20 alt+b space
open=$(window "Open") || fail "the Open dialog did not appear"
sleep 0.5
# The name box may offer a name already: it is replaced.
xdotool key Home shift+End
type_text 'C:\quorvel-smoke\every-byte.txt'
xdotool key Return
gone "Open" || fail "the Open dialog did not close"
sleep 1
# Into the password box (at 8,104, 209 by 19 pixels).
click "$form2" "${form2_size[@]}" 100 113
type_text "$password"
sleep 0.5
xdotool key alt+e
sleep 1
xdotool key alt+s
# Windows' own dialog, which wine calls "Save" and Windows "Save As".
window "Save( As)?" >/dev/null || fail "the Save As dialog did not appear"
sleep 0.5
xdotool key Home shift+End
type_text 'C:\quorvel-smoke\encrypted.txt'
xdotool key Return
gone "Save( As)?" || fail "the Save As dialog did not close"
for _ in $(seq 100); do
    [[ -s $folder/encrypted.txt ]] && break
    sleep 0.1
done
[[ -f $folder/encrypted.txt ]] || fail "nothing was saved"
cmp "$work/expected.txt" "$folder/encrypted.txt" ||
    fail "the saved file is not every byte XOR $password followed by CR LF"

keys "$form2" "${form2_size[@]}" 200 20 alt+F4
for _ in $(seq 100); do
    kill -0 "$quorvel_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$quorvel_pid" 2>/dev/null; then
    fail "quorvel.exe did not end when its window was closed"
fi

registry_keys >"$work/keys-after"
prefix_files >"$work/files-after"
new_keys=$(comm -13 "$work/keys-before" "$work/keys-after" | grep -iv '^Software\\\\Wine' || true)
# Windows' own Open and Save As dialogs keep some state of the shell's, as
# for every program: that is let be (and shown), anything else fails.
shell_keys=$(grep -i '^Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer' <<<"$new_keys" || true)
other_keys=$(grep -iv '^Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer' <<<"$new_keys" || true)
[[ -z $other_keys ]] || fail "new registry keys under HKEY_CURRENT_USER\\Software: $other_keys"
if [[ -n $shell_keys ]]; then
    echo "kept by Windows' file dialogs, as for every program:"
    while read -r key; do
        sed -n "/^\[${key//\\/\\\\}\]/,/^\$/p" "$WINEPREFIX/user.reg" | grep -v '^#time' | sed 's/^/    /'
    done <<<"$shell_keys"
fi
new_files=$(comm -13 "$work/files-before" "$work/files-after" || true)
[[ -z $new_files ]] || fail "new files in the prefix: $new_files"

echo "session smoke test ($arch): passed - every byte encrypted and saved exactly;" \
    "$(wc -l <"$work/keys-after") registry keys and $(wc -l <"$work/files-after") files" \
    "of the prefix unchanged"
