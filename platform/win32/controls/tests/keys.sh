#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's form under Wine as a user meets it: its place, look and initial
# state (the first field focused with its text selected, each label its
# caption's size, the edit control's own bound, the button face's colours);
# the button clicked by a click, by Space and by Enter while it has the
# focus, never by Shift+Enter, nor by a press released off it, which gives it
# the focus all the same; the keys that do nothing (Enter and Escape in a
# field, Escape on the button); the focus keys (Tab, Shift+Tab, the arrows on
# the button); Alt with a letter typing nothing; Shift+F10's menu; closing
# with exit code 0.
# Usage: keys.sh PROGRAM PROBE (PROGRAM: control_form)
source "$(dirname "$0")/form.sh"
PROBE=$2
start_wine
# Two presses within five seconds at one place are a double click, so that
# the presses below are one whatever the pace of the test.
wine reg add 'HKCU\Control Panel\Mouse' /v DoubleClickSpeed /d 5000 /f >/dev/null 2>&1 ||
    fail "the prefix takes no double-click time"
start_exe "$1"

# clicks COUNT: waits until the button's handler has counted COUNT clicks.
clicks()
{
    wait_until 10 field_is "$EDIT2" "$1" || fail "not $1 clicks counted: $(control "$EDIT2")"
}

expect "caption" "$(line caption)" "\"$CAPTION\""
expect "outer rectangle" "$(line outer)" "${FORM_RECT[*]}"
expect "X window (Wine draws the frame)" "$(frame_geometry "$MAIN")" "${FORM_RECT[*]}"
expect "state" "$(line state)" "normal visible enabled"
expect "scroll bars" "$(line scrollbars)" ""
# In tab order at their places; labels sized to their captions in the design
# font's face.
expect "Edit1" "$(control "$EDIT1")" "control Edit \"eins\" ${EDIT1_RECT[*]} tabstop clientedge focus selection 0 4"
expect "Edit2" "$(control "$EDIT2")" "control Edit \"0\" ${EDIT2_RECT[*]} tabstop clientedge selection 0 0"
expect "Edit3" "$(control "$EDIT3")" "control Edit \"drei\" ${EDIT3_RECT[*]} tabstop clientedge selection 0 0"
expect "Button1" "$(control "$BUTTON1")" "control Button \"Zählen\" ${BUTTON1_RECT[*]} tabstop"
for i in "$LABEL1" "$LABEL2" "$LABEL3"; do
    read -r _ _ caption _ _ width height _ extent_width extent_height <<<"$(control "$i")"
    expect "the label $caption's size, its caption's" "$width $height" "$extent_width $extent_height"
done

# The edit control's own bound: Windows' 32,767 characters, Wine's 30,000.
for i in "$EDIT1" "$EDIT2" "$EDIT3"; do
    [[ "$(limit "$i")" =~ ^(32767|30000)$ ]] || fail "the bound of field $i: $(limit "$i")"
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
read -r left top _ <<<"${FORM_RECT[*]}"
expect "background" "$(pixel $((left + ox + 300)) $((top + oy + 10)))" "$(bgr "$face")"
read -r lx ly lw lh <<<"$(bounds "$LABEL2")"
import -window root -crop "${lw}x${lh}+$((left + ox + lx))+$((top + oy + ly))" "$WORK/label.png"
convert "$WORK/label.png" -format %c histogram:info:- | grep -q "#$(bgr "$text") " ||
    fail "Label2 not drawn in the window text's colour"

# A click; the text the handler sets has the caret at its start, so that a
# text wider than its field shows its start.
click_control "$BUTTON1"
clicks 1
expect "Edit2's caret" "$(control "$EDIT2" | sed 's/.* selection //')" "0 0"
expect "focus after the click" "$(focused | cut -d' ' -f2)" Button

# Typed, entered by Tab and Shift+Tab; Enter in a field and Escape do nothing.
xdotool key shift+Tab shift+Tab shift+Tab
wait_state 10 "$(entered_first)"
xdotool type --delay 30 -- "-1"
xdotool key Return Escape
wait_state 10 '^control Edit "-1" .* focus'
expect "clicks after Enter in a field" "$(field_text "$EDIT2")" 1
# Enter on the button clicks; Escape there does nothing.
xdotool key Tab Tab Tab
wait_state 10 '^control Button .* focus'
xdotool key Escape Return
clicks 2
# Arrows on the button move along the tab order, Shift+Tab from the first
# field wraps to the button; Space clicks.
xdotool key Right
wait_state 10 '^control Edit "-1" .* focus selection 0 2 '
xdotool type --delay 30 -- "255"
xdotool key Tab Tab Tab Left
wait_state 10 '^control Edit "drei" .* focus selection 0 4 '
xdotool key Tab Up
wait_state 10 '^control Edit "drei" .* focus'
xdotool key Tab Down
wait_state 10 '^control Edit "255" .* focus selection 0 3 '
xdotool key shift+Tab
wait_state 10 '^control Button .* focus'
xdotool key space
clicks 3
# Shift+Enter on the button does not click: once the Right after it has
# moved the focus on, the program has handled it.
xdotool key Right
wait_state 10 '^control Edit "255" .* focus'
xdotool type --delay 30 -- "7"
xdotool key Tab Tab Tab
wait_state 10 '^control Button .* focus'
xdotool key shift+Return Right
wait_state 10 '^control Edit "7" .* focus selection 0 1 '
expect "clicks after Shift+Enter" "$(field_text "$EDIT2")" 3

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
for keys in Right Tab shift+Tab Left "Tab Tab"; do
    xdotool mousemove --window "$MAIN" $((ox + bx + bw / 2)) $((oy + by + bh / 2)) mousedown 1 \
        mousemove --window "$MAIN" $((ox + 400)) $((oy + by + bh / 2)) mouseup 1
    wait_state 10 '^control Button .* focus'
    # shellcheck disable=SC2086 # the keys, one word each
    xdotool key $keys
    wait_state 10 '^control Edit .* focus'
done
expect "clicks after the presses" "$(field_text "$EDIT2")" 3

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
