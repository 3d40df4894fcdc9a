#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvano.exe under Wine as a user meets it: the window's place, look and
# initial state, conversions by click, Space and Enter on the button, the
# keys that do nothing, the focus keys, a press on the button released off
# it, and closing with exit code 0.
# Usage: conversion.sh PROGRAM PROBE
source "$(dirname "$0")/lib.sh"
PROBE=$2
start_wine
# Two presses within five seconds at one place are a double click, so that
# the presses below are one whatever the pace of the test.
wine reg add 'HKCU\Control Panel\Mouse' /v DoubleClickSpeed /d 5000 /f >/dev/null 2>&1 ||
    fail "the prefix takes no double-click time"
start_exe "$1"

expect "caption" "$(line caption)" "\"$CAPTION\""
expect "outer rectangle" "$(line outer)" "369 269 601 230"
expect "X window (Wine draws the frame)" "$(frame_geometry "$MAIN")" "369 269 601 230"
expect "state" "$(line state)" "normal visible enabled"
expect "scroll bars" "$(line scrollbars)" ""
# In tab order; labels sized to their captions in the design font's face.
expect "Edit1" "$(control $EDIT1)" 'control Edit "16" 16 56 121 21 tabstop clientedge focus selection 0 2'
expect "Edit2" "$(control $EDIT2)" 'control Edit "Edit2" 144 56 142 21 tabstop clientedge selection 0 0'
expect "Edit3" "$(control $EDIT3)" 'control Edit "Edit3" 293 56 217 21 tabstop clientedge selection 0 0'
expect "Button1" "$(control $BUTTON1)" 'control Button "dez - Zahl umwandeln" 20 105 141 25 tabstop'
labels=('"Dezimal" 16 32' '"Hexadezimal" 144 32' '"Binär" 293 32')
for i in 0 1 2; do
    read -r _ _ caption left top width height _ extent_width extent_height <<<"$(control $((2 * i + 1)))"
    expect "Label$((i + 1))" "$caption $left $top" "${labels[i]}"
    expect "Label$((i + 1))'s size, its caption's" "$width $height" "$extent_width $extent_height"
done

# The edit control's own bound: Windows' 32,767 characters, Wine's 30,000.
for i in 1 2 3; do
    [[ "$(limit $((2 * i)))" =~ ^(32767|30000)$ ]] || fail "Edit$i's bound: $(limit $((2 * i)))"
done

# The background is the button face's colour, the captions the window text's.
read -r face text <<<"$(line colours)"
pixel()
{
    import -window root -crop "1x1+$1+$2" txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | head -n 1
}
bgr()
{
    echo "${1:4:2}${1:2:2}${1:0:2}"
}
read -r _ _ ox oy <<<"$(line client | sed 's/ at / /')"
expect "background" "$(pixel $((369 + ox + 300)) $((269 + oy + 10)))" "$(bgr "$face")"
import -window root -crop "60x13+$((369 + ox + 144))+$((269 + oy + 32))" "$WORK/label.png"
convert "$WORK/label.png" -format %c histogram:info:- | grep -q "#$(bgr "$text") " ||
    fail "Label2 not drawn in the window text's colour"

# A click without changes converts 16.
# Each with the caret at its start, so that a text wider than its field shows
# its start. Edit3 is set last.
click_control "$BUTTON1"
wait_state 10 '^control Edit "00000000000000000000000000010000" .* selection 0 0 '
expect "Edit2" "$(control "$EDIT2" | cut -d' ' -f3)" '"00010"'
expect "Edit2's caret" "$(control "$EDIT2" | sed 's/.* selection //')" "0 0"
expect "focus after the click" "$(focused | cut -d' ' -f2)" Button

# Typed -1, entered by Tab and Shift+Tab; Enter in a field and Escape do nothing.
xdotool key shift+Tab shift+Tab shift+Tab
wait_state 10 '^control Edit "16" .* focus selection 0 2'
xdotool type --delay 30 -- "-1"
xdotool key Return Escape
wait_state 10 '^control Edit "-1" .* focus'
expect "Edit2 after Enter in a field" "$(field_text "$EDIT2")" "00010"
# Enter on the button converts; Escape there does nothing.
xdotool key Tab Tab Tab
wait_state 10 '^control Button .* focus'
xdotool key Escape Return
wait_state 10 '^control Edit "11111111111111111111111111111111" '
expect "Edit2" "$(field_text "$EDIT2")" "FFFFFFFF"
# Arrows on the button move along the tab order, Shift+Tab from the first
# field wraps to the button; Space converts.
xdotool key Right
wait_state 10 '^control Edit "-1" .* focus selection 0 2'
xdotool type --delay 30 -- "255"
xdotool key Tab Tab Tab Left
wait_state 10 '^control Edit "1{32}" .* focus selection 0 32'
xdotool key Tab Up
wait_state 10 '^control Edit "1{32}" .* focus'
xdotool key Tab Down
wait_state 10 '^control Edit "255" .* focus selection 0 3'
xdotool key shift+Tab
wait_state 10 '^control Button .* focus'
xdotool key space
wait_state 10 '^control Edit "00000000000000000000000011111111" '
expect "Edit2" "$(field_text "$EDIT2")" "000FF"
# Shift+Enter on the button does not convert: once the Right after it has
# moved the focus on, the program has handled it.
xdotool key Right
wait_state 10 '^control Edit "255" .* focus'
xdotool type --delay 30 -- "7"
xdotool key Tab Tab Tab
wait_state 10 '^control Button .* focus'
xdotool key shift+Return Right
wait_state 10 '^control Edit "7" .* focus selection 0 1'
expect "Edit2 after Shift+Enter" "$(field_text "$EDIT2")" "000FF"
expect "Edit3 after Shift+Enter" "$(field_text "$EDIT3")" "00000000000000000000000011111111"

# Alt with a letter types nothing; Shift+F10 opens the field's menu, Escape
# closes it.
xdotool key End alt+a
xdotool type --delay 30 -- "9"
wait_state 10 '^control Edit "79" .* focus'
xdotool key shift+F10
wait_until 10 probe menu || fail "Shift+F10 opened no menu"
xdotool key Escape
wait_until 10 sh -c "! wine '$PROBE' menu" || fail "the menu stayed open"

# A press on the button released off it gives the button the focus without
# a click, every time, whatever moved the focus away before: the platform's
# button takes the focus on each press, the second of a double click too.
read -r bx by bw bh <<<"$(bounds "$BUTTON1")"
read -r _ _ _ ox oy <<<"$(line client)"
for keys in Right Tab shift+Tab Left "Tab Tab"; do
    xdotool mousemove --window "$MAIN" $((ox + bx + bw / 2)) $((oy + by + bh / 2)) mousedown 1 \
        mousemove --window "$MAIN" $((ox + 400)) $((oy + by + bh / 2)) mouseup 1
    wait_state 10 '^control Button .* focus'
    # shellcheck disable=SC2086 # the keys, one word each
    xdotool key $keys
    wait_state 10 '^control Edit .* focus'
done
expect "Edit2 after the presses" "$(field_text "$EDIT2")" "000FF"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
