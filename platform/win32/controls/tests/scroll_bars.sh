#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The scroll bars of the layer's form under Wine at a screen resolution,
# used with the mouse in a window made smaller than its controls: an arrow scrolls by a
# line of the form's text (a label's height), a click beside the thumb by the
# client area, the thumb dragged to an end brings that end of the controls
# into view, a notch of the wheel scrolls by three lines (the horizontal
# wheel by three characters, a line wide each); nothing scrolls past the
# controls' extent, and nothing is left unpainted after scrolling.
# Usage: scroll_bars.sh PROGRAM PROBE DPI (PROGRAM: control_form)
source "$(dirname "$0")/form.sh"
PROBE=$2 dpi=$3
start_wine
set_dpi "$dpi"
start_exe "$1"
read -r _ _ _ _ _ _ line _ _ designed <<<"$(control "$LABEL1")"
[ "$dpi" -eq 96 ] && designed=$line
SCALE_TO=$line SCALE_FROM=$designed

read -r left top _ <<<"$(line outer)"
xdotool windowsize "$MAIN" 240 160
wait_state 20 "^outer $left $top 240 160\$"
wait_state 20 '^scrollbars horizontal vertical$'
bar_geometry
# How far the controls can scroll: the scaled right edge of Edit3 and bottom
# of Button1 past the client area.
range_x=$(($(scale "${EXTENT[0]}") - CLIENT_W)) range_y=$(($(scale "${EXTENT[1]}") - CLIENT_H))
if [ "$range_x" -le $((CLIENT_W + line)) ] || [ "$range_y" -le "$line" ]; then
    fail "the window leaves too little to scroll: $range_x, $range_y for a line of $line: $STATE"
fi
expect_offset "before scrolling" 0 0

# wheel BUTTON: a notch of the wheel over the middle of the client area, 4
# forward, 5 back, 6 left and 7 right.
wheel()
{
    xdotool mousemove --window "$MAIN" $((ORIGIN_X + CLIENT_W / 2)) $((ORIGIN_Y + CLIENT_H / 2)) click "$1"
}
notch_y=$((3 * line < range_y ? 3 * line : range_y))
wheel 5
expect_offset "a notch of the wheel back" 0 "$notch_y"
wheel 5
expect_offset "a second notch back" 0 $((2 * notch_y < range_y ? 2 * notch_y : range_y))
wheel 4
wheel 4
expect_offset "two notches forward" 0 0
wheel 7
expect_offset "a notch of the horizontal wheel to the right" $((3 * line)) 0
wheel 6
expect_offset "a notch to the left" 0 0

# The thumbs, each dragged from its start to the far arrow and back.
# shellcheck disable=SC2046 # the points' coordinates
drag $(on_horizontal_bar $((H_BAR + 3))) $(on_horizontal_bar $((CLIENT_W - 2)))
expect_offset "the horizontal thumb dragged to the end" "$range_x" 0
# Back in small steps, each moving the controls by less than they are wide:
# where they overlap a neighbour's place for a moment, that neighbour's
# border must still be painted again.
read -r x y <<<"$(on_horizontal_bar $((CLIENT_W - H_BAR - 3)))"
steps=()
for ((to = x - 10; to > ORIGIN_X + H_BAR; to -= 10)); do
    steps+=(mousemove --window "$MAIN" "$to" "$y")
done
xdotool mousemove --window "$MAIN" "$x" "$y" mousedown 1 "${steps[@]}" \
    mousemove --window "$MAIN" $((ORIGIN_X + 2)) "$y" mouseup 1
expect_offset "the horizontal thumb dragged back" 0 0
expect "what scrolling left unpainted" "$(probe unpainted "$FORM_CLASS")" "unpainted 0"
# shellcheck disable=SC2046
drag $(on_vertical_bar $((V_BAR + 3))) $(on_vertical_bar $((CLIENT_H - 2)))
expect_offset "the vertical thumb dragged to the end" 0 "$range_y"

# The arrows, a line each way, the last one stopping at the end.
# shellcheck disable=SC2046
click_at $(on_vertical_bar $((V_BAR / 2)))
expect_offset "the up arrow" 0 $((range_y - line))
# shellcheck disable=SC2046
click_at $(on_vertical_bar $((CLIENT_H - V_BAR / 2)))
expect_offset "the down arrow" 0 "$range_y"
# shellcheck disable=SC2046
click_at $(on_vertical_bar $((CLIENT_H - V_BAR / 2)))
expect_offset "the down arrow at the end" 0 "$range_y"
# A page up, above the thumb, stops at the start.
# shellcheck disable=SC2046
click_at $(on_vertical_bar $((V_BAR + 2)))
top=$((range_y > CLIENT_H ? range_y - CLIENT_H : 0))
expect_offset "a page up" 0 "$top"
# shellcheck disable=SC2046
click_at $(on_horizontal_bar $((CLIENT_W - H_BAR / 2)))
expect_offset "the right arrow" "$line" "$top"
# A page right, right of the thumb, by the client area's width.
# shellcheck disable=SC2046
click_at $(on_horizontal_bar $((CLIENT_W - H_BAR - 2)))
expect_offset "a page right" $((line + CLIENT_W)) "$top"
# shellcheck disable=SC2046
click_at $(on_horizontal_bar $((H_BAR / 2)))
expect_offset "the left arrow" "$CLIENT_W" "$top"
expect "what scrolling left unpainted" "$(probe unpainted "$FORM_CLASS")" "unpainted 0"
# The controls moved together, each keeping its size.
expect "Edit3 scrolled" "$(bounds "$EDIT3")" "$(
    read -r left top_edge w h <<<"$(scaled "${EDIT3_RECT[@]}")"
    echo "$((left - CLIENT_W)) $((top_edge - top)) $w $h"
)"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: $dpi dpi"
