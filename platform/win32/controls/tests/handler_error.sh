#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A handler that is not a click, inside the layer's boundary: a field whose
# OnChange throws shows the error box with the message for each change, typed
# or set by a click's handler, which goes on after the box; the field keeps
# the change and gets the focus back, a text set as it already is is no
# change, and the program goes on and ends with exit code 0.
# Usage: handler_error.sh PROGRAM PROBE (PROGRAM: control_form, started with
# --throw)
source "$(dirname "$0")/form.sh"
PROBE=$2
start_wine
start_app wine "$1" --throw
wait_for_main

xdotool type --delay 30 -- "x"
box_shows "Geändert: x." Return
wait_state 10 '^control Edit "x" .* focus'
# A second change, a second box.
xdotool type --delay 30 -- "y"
box_shows "Geändert: xy." space
wait_state 10 '^control Edit "xy" .* focus'

# The click sets the field, whose box comes before the click's handler goes
# on to count the click.
click_control "$BUTTON1"
box_shows "Geändert: gesetzt." Return
wait_until 10 field_is "$EDIT2" 1 || fail "the click was not counted after the box: $STATE"
expect "Edit1" "$(field_text "$EDIT1")" gesetzt
expect "focus after the box" "$(focused | cut -d' ' -f2)" Button
# The same text again is no change: the click is counted with no box before.
xdotool key space
wait_until 10 field_is "$EDIT2" 2 || fail "the second click was not counted: $STATE"
no_box || fail "a box for a text set as it was: $(probe box "$BOX_TITLE")"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
