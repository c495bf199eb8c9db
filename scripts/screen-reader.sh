#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Walks the whole cycle of Quorvel by keyboard, as a blind user does, with
# the real screen reader listening: Orca, speaking through speech-dispatcher
# (its dummy output module, so no sound), braille off, on a virtual X server
# with openbox, a D-Bus session and the accessibility bus. What Orca speaks
# is read from its debug log after each step and checked for the words a
# user needs: the control and its label on each focus move, the loaded file,
# the result, the message box, the emptied password box, and never a digit
# of the password.
#
#   scripts/screen-reader.sh [PROGRAM]   (default: build/quorvel; built by scripts/setup.sh when missing)
#
# With SCREEN_READER_LOG=FILE, Orca's whole debug log is kept in FILE.
#
# Orca runs with a home and XDG folders of its own and is never started with
# --replace (which would end every other Orca of the same user).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --inside ]]; then
    inside=1
    work=$2
    program=$3
else
    inside=0
fi

if ((!inside)); then
    bash scripts/install-packages.sh xvfb xauth xdotool x11-utils openbox dbus \
        at-spi2-core orca speech-dispatcher python3-pyatspi libasound2
    program=${1:-build/quorvel}
    if [[ ! -x $program ]]; then
        bash scripts/setup.sh
    fi
    program=$(realpath "$program")
    # A path without digits (so in /tmp, whatever TMPDIR is): the files'
    # paths are typed and spoken, and no digit but the password's may be in
    # what Orca hears.
    letters=$(head -c 400 /dev/urandom | LC_ALL=C tr -dc a-z)
    work=/tmp/quorvel-screen-reader-${letters:0:10}
    mkdir -m 700 "$work"
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime" "$work/files"
    chmod 700 "$work/runtime"
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
        XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/files
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    export DISPLAY=:$(head -n 1 "$work/display")
    status=0
    start=$SECONDS
    dbus-run-session -- bash "$0" --inside "$work" "$program" || status=$?
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    # SCREEN_READER_LOG=FILE keeps Orca's whole debug log.
    if [[ -n ${SCREEN_READER_LOG:-} ]]; then
        cp "$work/orca.log" "$SCREEN_READER_LOG" 2>/dev/null || true
    fi
    if ((status != 0)); then
        echo "--- what Orca spoke ---"
        grep -a "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null | sed "s/^[0-9:.]* - SPEECH OUTPUT: //; s/{.*\$//" || true
        echo "--- output of quorvel ---"
        cat "$work/quorvel.log" 2>/dev/null || true
        echo "Orca did not hear every step of the cycle." >&2
        exit "$status"
    fi
    echo "Orca heard every step of the cycle ($((SECONDS - start)) s)."
    exit 0
fi

# --- Inside the D-Bus session ---------------------------------------------

pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    # speech-dispatcher started itself for Orca; it leaves its pid behind.
    local speechd
    speechd=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
    [[ -n $speechd ]] && kill "$speechd" 2>/dev/null || true
}
trap cleanup EXIT

log=$work/orca.log
passed=0
failed=0
heard=""
mark=0

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
        xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix && break
    sleep 0.1
done

# speech-dispatcher with only its dummy output module, playing to ALSA's
# null device: every utterance goes the whole way, and nothing sounds.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
# Orca's settings: braille off, everything else as Orca ships it.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {"enableBraille": false, "enableBrailleMonitor": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
EOF
# Orca writes its debug log through a buffered file; each line is to reach
# the log as it is written, so that each step reads what was spoken for it.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF

# Orca runs once per user on the whole machine: it refuses to start while
# another Orca of the same user runs, in any session. Another one's walk is
# waited for (up to 5 minutes), and a start lost to one that began at the
# same moment is tried again.
start_orca() {
    local _
    for _ in $(seq 300); do
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 1
    done
    rm -f "$log"
    orca --debug-file "$log" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    # Orca takes a while to start on a loaded machine.
    for _ in $(seq 600); do
        grep -aq "SPEECH OUTPUT: 'Screen reader on." "$log" 2>/dev/null && return 0
        kill -0 "$orca_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 0
}
for attempt in 1 2 3 4 5; do
    start_orca && break
    echo "Orca did not start (attempt $attempt): $(tr '\n' ' ' <"$work/orca.out")"
done
pids+=("$orca_pid")

# The utterances Orca spoke since line $1 of its log, one a line.
spoken_since() {
    tail -n +"$(($1 + 1))" "$log" | grep -a "SPEECH OUTPUT: " |
        sed "s/^[0-9:.]* - SPEECH OUTPUT: '//; s/' *{.*\$//; s/'\$//" || true
}
log_lines() { wc -l <"$log"; }
# Waits until Orca has spoken since the mark and then said nothing more for
# a while (its log quiet), for at most 15 s.
wait_until_quiet() {
    local size last quiet=0 i
    last=$(stat -c %s "$log")
    for i in $(seq 150); do
        sleep 0.1
        size=$(stat -c %s "$log")
        if [[ $size == "$last" ]]; then
            quiet=$((quiet + 1))
            if ((quiet >= 8)) && [[ -n $(spoken_since "$mark") ]]; then
                return 0
            fi
        else
            quiet=0
            last=$size
        fi
    done
}
# One step of the user: the keys pressed (xdotool key names), then what Orca
# spoke for them in $heard.
press() {
    mark=$(log_lines)
    xdotool key --delay 120 "$@"
    wait_until_quiet
    heard=$(spoken_since "$mark")
}
# Types text as keystrokes, then waits as press does.
type_text() {
    mark=$(log_lines)
    xdotool type --delay 60 "$1"
    wait_until_quiet
    heard=$(spoken_since "$mark")
}
result() { # NAME STATUS
    if [[ $2 -eq 0 ]]; then
        echo "ok   $1"
        passed=$((passed + 1))
    else
        echo "FAIL $1"
        echo "     Orca said: $(tr '\n' '|' <<<"$heard")"
        failed=$((failed + 1))
    fi
}
# Each word or phrase was spoken in this step (in any case).
expect() { # NAME WORD...
    local name=$1 word status=0
    shift
    for word in "$@"; do
        grep -qiF -- "$word" <<<"$heard" || status=1
    done
    result "$name" "$status"
}
# No utterance of this step was just these words.
expect_no_line() { # NAME WORDS
    local status=0
    grep -qixF -- "$2" <<<"$heard" && status=1
    result "$1" "$status"
}
# At least one of the words or phrases was spoken in this step.
expect_one_of() { # NAME WORD...
    local name=$1 word status=1
    shift
    for word in "$@"; do
        grep -qiF -- "$word" <<<"$heard" && status=0
    done
    result "$name" "$status"
}
# The password is only ever heard as mask characters: no spoken digit while
# the focus is in its box.
expect_no_digit() { # NAME
    local status=0
    grep -q '[0-9]' <<<"$heard" && status=1
    result "$1" "$status"
}
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits up to 10 s for a window of that title; what Orca says of it is
# checked after.
wait_for_window() {
    for _ in $(seq 100); do
        [[ -n $(window_named "$1") ]] && return 0
        sleep 0.1
    done
    return 0
}

status=0
grep -aq "Using speech server factory: speechdispatcherfactory" "$log" 2>/dev/null || status=1
result "Orca speaks through speech-dispatcher" $status
status=0
grep -aq "BRAILLE: Disabling braille" "$log" 2>/dev/null || status=1
result "Orca's braille is off" $status
if ((failed > 0)); then
    echo "Orca did not start; what it wrote:"
    cat "$work/orca.out"
    exit 1
fi

printf 'Dear diary\r\nSecond line\r\n' >"$work/files/diary.txt"
password=42
typed=0

# --- Form1 ------------------------------------------------------------------
mark=$(log_lines)
# The file dialogs open in the program's working folder.
(cd "$work/files" && exec env QT_QPA_PLATFORM=xcb "$program") >"$work/quorvel.log" 2>&1 &
pids+=($!)
wait_for_window "Quorvel 1.0"
wait_until_quiet
heard=$(spoken_since "$mark")
expect "Form1 opens: its caption and the Decrypt File frame it starts on" "Quorvel 1.0" "Decrypt File"
expect_no_line "Form1's first stop is more than a bare panel" "panel."
press Tab
expect "Tab: the Decrypt File button" "Decrypt File" "button"
press Tab
expect "Tab: the Encrypt File frame" "Encrypt File"
press Tab
expect "Tab: the Encrypt File button" "Encrypt File" "button"

# --- Form2: Encrypt ---------------------------------------------------------
press space
wait_for_window "Quorvel 1.0"
expect "Encrypt File opens Form2 on the file name box, with its label" "Quorvel 1.0" "File to encrypt"
press Tab
expect "Tab: the Browse frame" "Browse"
press Tab
expect "Tab: the Browse button" "Browse" "button"
press space
expect "Browse opens the Open dialog" "Open"
# The dialog opens in the documents folder while no file is held.
type_text "$work/files/diary.txt"
press Return
expect "After the Open dialog: the window again, the focus back on Browse" "Quorvel 1.0" "Browse"
expect "The loaded file is told: BEFORE holds diary.txt" "BEFORE" "diary.txt"
press Tab
expect "Tab: the Encrypt frame" "Encrypt"
press Tab
expect "Tab: the Encrypt button" "Encrypt" "button"
press Tab
expect "Tab: the password box, with its label and description" \
    "Password (numbrers only)" "A number from 0 to 255"
press 4
expect_no_digit "Typing a digit: not spoken"
press x
expect "A letter empties the password box, and that is told" "password" "emptied"
expect_no_digit "Emptying the password box: no digit spoken"
for digit in $(grep -o . <<<"$password"); do
    press "$digit"
    expect_no_digit "Typing the password: digit $((++typed)) not spoken"
done
press alt+e
expect "Encrypt: the result is told (AFTER)" "AFTER"
expect "Encrypt: the progress bar's value is heard" "percent"
press alt+s
expect "Save opens the Save dialog" "Save"
press ctrl+a
type_text secret.txt
press Return
expect "After the Save dialog: the window again, the focus back in the password box" \
    "Quorvel 1.0" "Password"
status=0
[[ -s $work/files/secret.txt ]] || status=1
result "The encrypted file is saved" $status
press alt+b
expect "Alt+B: Browse" "Browse"
press alt+b
expect "Alt+B again: Back" "Back"
press space
wait_for_window "Quorvel 1.0"
expect "Back: Form1 again, on the Decrypt File frame" "Quorvel 1.0" "Decrypt File"

# --- Form3: Decrypt ---------------------------------------------------------
press alt+d
wait_for_window "quorvel 1.0"
expect "Decrypt File opens Form3 on the BEFORE box" "quorvel 1.0" "BEFORE"
press alt+b
expect "Alt+B: Browse" "Browse"
press space
expect "Browse opens the Open dialog" "Open"
press ctrl+a
type_text "$work/files/secret.txt"
press Return
expect "After the Open dialog: the focus back on Browse" "Browse"
expect "The loaded file is told: BEFORE holds secret.txt" "BEFORE" "secret.txt"
press alt+d
expect "Decrypt with no password: the message box" "You must write a password" "OK"
press Return
expect "After the message box: the window again, the focus back on Browse" "quorvel 1.0" "Browse"
press Tab
expect "Tab: the file name box, with its label" "File to decrypt:"
press shift+Tab
expect "Shift+Tab: Browse again" "Browse" "button"
press shift+Tab shift+Tab shift+Tab shift+Tab
expect "Shift+Tab to the password box, with its label and description" \
    "Password (numbrers only)" "A number from 0 to 255"
typed=0
for digit in $(grep -o . <<<"$password"); do
    press "$digit"
    expect_no_digit "Typing the password: digit $((++typed)) not spoken"
done
press alt+d
expect "Decrypt: the result is told" "AFTER"
# Down moves to the menu's first item that can be used.
press shift+F10 Down
expect_one_of "Shift+F10 in the password box opens its context menu" "Undo" "Cut" "Copy" "Paste" "Delete" "Select All"
press Escape
press shift+Tab
expect "Shift+Tab: the Save Decrypted file button" "Save Decrypted file" "button"
press shift+Tab shift+Tab
expect "Shift+Tab past its frame: the AFTER box, with the decrypted text" "AFTER" "Dear diary"
press shift+F10 Down
expect_one_of "Shift+F10 in the AFTER box opens its context menu" "Undo" "Cut" "Copy" "Paste" "Delete" "Select All"
press Escape
press alt+F4

# --- The whole run ----------------------------------------------------------
heard=$(spoken_since 0)
status=0
grep -q "$password" <<<"$heard" && status=1
grep -aE "event_string=\\(?[0-9]\\)?\$" "$log" | grep -q . && status=1
grep -aE "Dequeued object:text-changed:[a-z]+ \\[password text" "$log" | grep -q '([0-9]*,[0-9]*,[^)]*[0-9]' && status=1
result "Nothing Orca heard or spoke in the whole run holds a digit of the password" "$status"

echo "screen reader: $passed passed, $failed failed"
((failed == 0))
