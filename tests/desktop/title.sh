#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The application title comes from the executable's file name: a copy of the
# program under another name shows it in the task bar entry and as the error
# box's caption.
# Usage: title.sh PROGRAM FILE-NAME EXPECTED-TITLE
source "$(dirname "$0")/lib.sh"
program=$1 name=$2 title=$3

mkdir -p "$WORK/bin"
cp "$program" "$WORK/bin/$name"
start_display
start_wm
start_zelvano "$WORK/bin/$name"

expect "_NET_WM_ICON_NAME" "$(property "$MAIN" _NET_WM_ICON_NAME)" "$title"
expect "WM_ICON_NAME" "$(property "$MAIN" WM_ICON_NAME)" "$title"
expect "WM_CLASS class" "$(property "$MAIN" WM_CLASS | sed 's/.*", "//')" "$title"
expect "_NET_WM_NAME" "$(property "$MAIN" _NET_WM_NAME)" "$CAPTION"

xdotool type --delay 20 -- "abc"
client_click "$MAIN" "${BUTTON1_AT[@]}"
box=$(find_window 10 "$APP_PID" "^${title}\$") || fail "no error box with the caption '$title'"
expect "error box caption" "$(property "$box" _NET_WM_NAME)" "$title"
wait_until 20 has_focus "$box" || fail "the error box did not get the keyboard focus"
xdotool key Return
wait_until 10 sh -c "! xwininfo -id $box | grep -q IsViewable" || fail "the error box stayed open"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: $name"
