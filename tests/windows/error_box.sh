#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The error box of zelvano.exe under Wine, with the program under the file
# name given: its caption (the title made from that name), its text quoting
# exactly what was typed or pasted, the window disabled while it is shown,
# the fields unchanged and the focus back after it; the task bar entry with
# the icon; exit code 0.
# Usage: error_box.sh PROGRAM PROBE FILE-NAME TITLE ICONS
# (ICONS: the folder of the build's MAINICON-SIZE.png)
source "$(dirname "$0")/lib.sh"
PROBE=$2 name=$3 title=$4 icons=$5
mkdir -p "$WORK/bin"
cp "$1" "$WORK/bin/$name"
start_wine
# A German keyboard, on which "ä" has a key of its own: xdotool's typing of
# a character the layout lacks remaps a key on the fly, which Wine may read
# after the key has been mapped back.
setxkbmap -layout de || fail "no German keyboard layout"
start_exe "$WORK/bin/$name"

# The task bar entry, with the icon.
if net_wm_state "$MAIN" | grep -q SKIP_TASKBAR; then
    fail "the main window is left out of the task bar"
fi
# The X window's first icon, pixel for pixel the program's picture in that
# size (Wine gives a window without an icon one of its own).
xprop -notype -id "$MAIN" 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr , '\n' | tr -d ' ' >"$WORK/icon"
size=$(sed -n 1p "$WORK/icon")
if [ -z "$size" ] || [ ! -f "$icons/MAINICON-$size.png" ]; then
    fail "the main window shows no icon of the program's sizes"
fi
sed -n "3,$((2 + size * size))p" "$WORK/icon" | awk '{ printf "%d\n", $1 < 0 ? $1 + 4294967296 : $1 }' >"$WORK/shown"
convert "$icons/MAINICON-$size.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ printf "%d\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }' >"$WORK/drawn"
cmp -s "$WORK/shown" "$WORK/drawn" || fail "the main window's icon is not the program's"

BOX_TITLE=$title

# Typed text is replaced whole, as "16" is selected; the click's box.
xdotool type --delay 30 -- "abc"
wait_state 10 '^control Edit "abc" '
click_control "$BUTTON1"
box_shows "'abc' ist kein gültiger Integerwert." Return
wait_state 10 '^control Button .* focus'
expect "state after the box" "$(line state)" "normal visible enabled"
expect "Edit2" "$(field_text "$EDIT2")" "Edit2"
expect "Edit3" "$(field_text "$EDIT3")" "Edit3"
# Twice in a row, by Space; then with the focus left in the field.
xdotool key space
box_shows "'abc' ist kein gültiger Integerwert." space
wait_state 10 '^control Button .* focus'

# What another Windows program copied, a lone surrogate and a character
# beyond the 16-bit plane within, is quoted exactly; a pasted line break ends
# the paste.
xdotool key Right
wait_state 10 '^control Edit "abc" .* focus selection 0 3'
probe copy 31 D800 32 D83D DE00 || fail "the probe could not copy"
xdotool key ctrl+v Tab Tab Tab Return
wait_until 20 box_state || fail "no box for the pasted text"
expect "box text" "$(sed -n 's/^text //p' <<<"$BOX")" "0027 0031 D800 0032 D83D DE00 $(units "' ist kein gültiger Integerwert.")"
box_dismiss Return
wait_state 20 '^control Button .* focus'
xdotool key Right
probe copy 31 32 D A 33 34 || fail "the probe could not copy"
xdotool key ctrl+v
wait_state 10 '^control Edit "12" .* focus selection 2 2'
# A typed letter beyond ASCII.
xdotool key adiaeresis
wait_state 10 '^control Edit "12ä" .* focus'
xdotool key Tab Tab Tab Return
box_shows "'12ä' ist kein gültiger Integerwert." Return
wait_state 10 '^control Button .* focus'

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: $name"
