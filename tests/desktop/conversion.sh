#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A user's conversion end to end: typed text, the button, the results read
# back through the clipboard; then an invalid text and its error box.
# Usage: conversion.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

start_display
start_wm
start_zelvano "$program"

# "16" is selected in the focused decimal field, so typing replaces it; Enter
# in a field converts nothing. The program takes the keys and the clicks
# that read a field in the order they come, so what they read comes after.
xdotool type --delay 20 -- "-1"
xdotool key Return
expect "Edit2 after Enter in Edit1" "$(field_text "$MAIN" "${EDIT2_AT[@]}")" "Edit2"
client_click "$MAIN" "${BUTTON1_AT[@]}"
expect "Edit2 for -1" "$(field_text "$MAIN" "${EDIT2_AT[@]}")" "FFFFFFFF"
expect "Edit3 for -1" "$(field_text "$MAIN" "${EDIT3_AT[@]}")" "11111111111111111111111111111111"

# Enter on the focused button converts too.
client_click "$MAIN" "${EDIT1_AT[@]}"
xdotool key ctrl+a
xdotool type --delay 20 -- "\$ff"
xdotool key Tab Tab Tab Return
expect "Edit2 for \$ff" "$(field_text "$MAIN" "${EDIT2_AT[@]}")" "000FF"

# An invalid text: the box under the application title, the message, and
# the fields unchanged once it is dismissed.
client_click "$MAIN" "${EDIT1_AT[@]}"
xdotool key ctrl+a
xdotool type --delay 20 -- "255 "
client_click "$MAIN" "${BUTTON1_AT[@]}"
box=$(find_window 10 "$APP_PID" '^zelvano$') || fail "no error box"
expect "error box caption" "$(property "$box" _NET_WM_NAME)" "zelvano"
wait_until 20 has_focus "$box" || fail "the error box did not get the keyboard focus"
expect "error box transient for" "$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" \
    "$(printf '0x%x' "$MAIN")"
expect "error message" "$(copied Tab ctrl+a ctrl+c)" "'255 ' ist kein gültiger Integerwert."
xdotool key Escape
wait_until 10 sh -c "! xwininfo -id $box | grep -q IsViewable" || fail "the error box stayed open"
wait_until 20 has_focus "$MAIN" || fail "the main window did not get the keyboard focus back"
expect "Edit1 after the box" "$(field_text "$MAIN" "${EDIT1_AT[@]}")" "255 "
expect "Edit2 after the box" "$(field_text "$MAIN" "${EDIT2_AT[@]}")" "000FF"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
