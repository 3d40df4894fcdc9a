#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A paste of 100 MB from another X client under an address-space limit of
# 300 MiB, too little to hold it: the paste is refused with a box, the field
# keeps its text, and the program goes on, pasting as before.
# Usage: paste_memory.sh PROGRAM CLIPBOARD-OWNER
source "$(dirname "$0")/lib.sh"
program=$1
owner=$2

start_display
start_wm
start_zelvano prlimit --as=$((300 << 20)) "$program"

# own NAME TEXT-FILE: another client owns the clipboard with the file's text.
own()
{
    "$owner" CLIPBOARD answer "$2" "$WORK/$1.log" &
    PIDS+=($!)
    wait_until 10 test -e "$WORK/$1.log" || fail "the owner $1 does not own the clipboard"
}

# copied_after NAME: the clipboard's text once the program has taken it
# from the owner NAME by a Ctrl+C sent after the paste.
copied_after()
{
    wait_until 60 grep -qx cleared "$WORK/$1.log" || fail "the program did not copy"
    timeout 5 xclip -o -selection clipboard
}

client_click "$MAIN" "${EDIT1_AT[@]}"
xdotool key ctrl+a BackSpace
xdotool type 16
xdotool key ctrl+a
head -c 100000000 /dev/zero | tr '\0' 7 >"$WORK/large.text"
own large "$WORK/large.text"
xdotool key ctrl+v
box=$(find_window 60 "$APP_PID" '^zelvano$') ||
    fail "no box for a paste too large for memory: $(cat "$WORK/app.log")"
wait_until 10 is_active "$box" || fail "the box did not become active"
xdotool key Return
wait_until 10 is_active "$MAIN" || fail "the main window is not active again after the box"
# The large text's owner still waits for the rest to be taken, and takes no
# note of losing the clipboard; another one shows the copy.
printf marker >"$WORK/marker.text"
own marker "$WORK/marker.text"
xdotool key ctrl+c
expect "Edit1 after the refused paste" "$(copied_after marker)" 16

# Pasting goes on as before.
printf 255 >"$WORK/small.text"
own small "$WORK/small.text"
xdotool key ctrl+v ctrl+a ctrl+c
expect "Edit1 after a paste that fits" "$(copied_after small)" 255

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
expect "stderr" "$(cat "$WORK/app.log")" ""
echo "passed"
