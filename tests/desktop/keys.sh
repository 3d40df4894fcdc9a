#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's keys in a field, on a German keyboard: Alt with a letter
# types nothing, AltGr types what it gives.
# Usage: keys.sh PROGRAM CLIPBOARD-OWNER
source "$(dirname "$0")/lib.sh"
program=$1
owner=$2

start_display
setxkbmap de
start_wm
start_zelvano "$program"

# copied_is WHAT EXPECTED: Ctrl+C in the focused field copies EXPECTED.
copied_is()
{
    printf 'marker' >"$WORK/marker.text"
    rm -f "$WORK/marker.log"
    "$owner" CLIPBOARD answer "$WORK/marker.text" "$WORK/marker.log" &
    PIDS+=($!)
    wait_until 10 test -e "$WORK/marker.log" || fail "the marker does not own the clipboard"
    xdotool key ctrl+c
    wait_until 10 grep -qx cleared "$WORK/marker.log" || fail "$1: the program did not copy"
    expect "$1" "$(timeout 5 xclip -o -selection clipboard)" "$2"
}

# Tab to "Hexadezimal", its text selected: Alt+D and Alt+Shift+D leave it.
xdotool key Tab alt+d alt+shift+d
copied_is "Edit2 after Alt+D" Edit2
# AltGr+Q is "@" on a German keyboard, and replaces the selection.
xdotool key ISO_Level3_Shift+q ctrl+a
copied_is "Edit2 after AltGr+Q" "@"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
