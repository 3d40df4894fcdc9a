#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvano.exe under Wine as a user meets it: the window's caption, place and
# initial state as designed, its labels' captions and the fields they name
# for a screen reader, conversions by a click, by Enter and by Space on the
# button, and closing with exit code 0. What the layer's controls do with keys
# and the mouse, on any screen, the controls' own tests check on a form of the
# layer alone (platform/win32/controls/tests/).
# Usage: conversion.sh PROGRAM PROBE
source "$(dirname "$0")/lib.sh"
PROBE=$2
start_wine
start_exe "$1"

expect "caption" "$(line caption)" "\"$CAPTION\""
expect "outer rectangle" "$(line outer)" "369 269 601 230"
expect "X window (Wine draws the frame)" "$(frame_geometry "$MAIN")" "369 269 601 230"
expect "state" "$(line state)" "normal visible enabled"
expect "scroll bars" "$(line scrollbars)" ""
# As designed, in tab order; labels sized to their captions in the design
# font's face.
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

# A click without changes converts 16.
# Each with the caret at its start, so that a text wider than its field shows
# its start. Edit3 is set last.
click_control "$BUTTON1"
wait_state 10 '^control Edit "00000000000000000000000000010000" .* selection 0 0 '
expect "Edit2" "$(control "$EDIT2" | cut -d' ' -f3)" '"00010"'
expect "Edit2's caret" "$(control "$EDIT2" | sed 's/.* selection //')" "0 0"
expect "focus after the click" "$(focused | cut -d' ' -f2)" Button
# Each field named by the program's label for it, as a screen reader gets it
# (MSAA); the roles left out, as Wine's differ from Windows'.
expect "accessible names and values" "$(probe accessible "$FORM_CLASS" | sed 's/ role "[^"]*"//')" "$(
    printf '%s\n' 'accessible Static name "Dezimal" value none' \
        'accessible Edit name "Dezimal" value "16"' \
        'accessible Static name "Hexadezimal" value none' \
        'accessible Edit name "Hexadezimal" value "00010"' \
        'accessible Static name "Binär" value none' \
        'accessible Edit name "Binär" value "00000000000000000000000000010000"' \
        'accessible Button name "dez - Zahl umwandeln" value none'
)"

# Typed -1, converted by Enter on the button.
xdotool key shift+Tab shift+Tab shift+Tab
wait_state 10 '^control Edit "16" .* focus selection 0 2'
xdotool type --delay 30 -- "-1"
xdotool key Tab Tab Tab
wait_state 10 '^control Button .* focus'
xdotool key Return
wait_state 10 '^control Edit "11111111111111111111111111111111" '
expect "Edit2" "$(field_text "$EDIT2")" "FFFFFFFF"
# 255 converted by Space.
xdotool key shift+Tab shift+Tab shift+Tab
wait_state 10 '^control Edit "-1" .* focus selection 0 2'
xdotool type --delay 30 -- "255"
xdotool key Tab Tab Tab
wait_state 10 '^control Button .* focus'
xdotool key space
wait_state 10 '^control Edit "00000000000000000000000011111111" '
expect "Edit2" "$(field_text "$EDIT2")" "000FF"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
