#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's X windows and all their children, as the X server holds
# them, are the same before an error box opens and after it has closed: the
# box leaves no window behind, in the main window or beside it.
# Usage: window_tree.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

start_display
start_wm
start_zelvano "$program"

# windows: prints each window of the program with every window below it,
# one "id geometry" a line, the main window's first.
windows()
{
    local id
    for id in $(xdotool search --all --pid "$APP_PID" 2>/dev/null | sort -n); do
        xwininfo -tree -id "$id" | sed -n 's/^ *\(0x[0-9a-f]*\) .*  \([0-9]*x[0-9]*+-*[0-9]*+-*[0-9]*\) .*/\1 \2/p' |
            sed "s/^/$id: /"
        echo "$id"
    done
}

# no_box: succeeds once the program shows no window named as its boxes.
no_box()
{
    [ -z "$(xdotool search --all --pid "$APP_PID" --name '^Zelvano$' 2>/dev/null)" ]
}

before=$(windows)
[[ $before == *"$MAIN"* ]] || fail "the main window is not among the program's windows: $before"
for round in first second; do
    client_click "$MAIN" "${EDIT1_AT[@]}"
    xdotool key ctrl+a
    xdotool type --delay 20 x
    client_click "$MAIN" "${BUTTON1_AT[@]}"
    box=$(find_window 20 "$APP_PID" '^Zelvano$') || fail "no error box ($round)"
    wait_until 20 has_focus "$box" || fail "the $round box did not get the keyboard focus"
    xdotool key Return
    wait_until 20 no_box || fail "the $round box did not close"
    wait_until 20 has_focus "$MAIN" || fail "the main window did not get the focus back ($round)"
    expect "windows after the $round box" "$(windows)" "$before"
done
echo "passed"
