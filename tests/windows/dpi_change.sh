#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvano.exe under Wine told by WM_DPICHANGED, as Windows tells a window
# whose screen changes its resolution, that it is now 144 dpi, with a
# rectangle suggested for it. Today's behaviour: the window takes the
# suggested rectangle, makes its font for the new resolution (each label
# sized to its caption in it) and places the controls scaled by the font's
# height, with a scroll bar where they no longer fit that scrolls as far as
# their new extent; told 96 dpi with its designed rectangle, it is as
# designed again.
# Usage: dpi_change.sh PROGRAM PROBE
source "$(dirname "$0")/lib.sh"
PROBE=$2
start_wine
start_exe "$1"
read -r _ _ _ _ _ _ SCALE_FROM _ <<<"$(control "$LABEL1")"

# labels_fit: each label is its caption's size in the design font at
# EXTENT_DPI.
labels_fit()
{
    local i width height extent_width extent_height
    main_state || return 1
    for i in "$LABEL1" "$LABEL2" "$LABEL3"; do
        read -r _ _ _ _ _ width height _ extent_width extent_height <<<"$(control "$i")"
        [ "$width $height" = "$extent_width $extent_height" ] || return 1
    done
}
# expect_layout WHAT: the fields and the button at their scaled places.
expect_layout()
{
    expect "$1: Edit1" "$(bounds "$EDIT1")" "$(scaled 16 56 121 21)"
    expect "$1: Edit2" "$(bounds "$EDIT2")" "$(scaled 144 56 142 21)"
    expect "$1: Edit3" "$(bounds "$EDIT3")" "$(scaled 293 56 217 21)"
    expect "$1: Button1" "$(bounds "$BUTTON1")" "$(scaled 20 105 141 25)"
}

probe dpichanged "$FORM_CLASS" 144 369 269 700 300 || fail "the probe could not send WM_DPICHANGED"
wait_state 20 '^outer 369 269 700 300$'
EXTENT_DPI=144
wait_until 10 labels_fit || fail "the labels do not fit their captions at 144 dpi: $STATE"
read -r _ _ _ _ _ _ SCALE_TO _ <<<"$(control "$LABEL1")"
[ "$SCALE_TO" -gt "$SCALE_FROM" ] || fail "the font did not grow: $SCALE_TO pixels high, $SCALE_FROM before"
expect_layout "at 144 dpi"
# The rectangle is as high as the scaled controls need, not as wide.
wait_state 10 '^scrollbars horizontal$'
bar_geometry
if [ "$(scale 130)" -gt "$CLIENT_H" ] || [ "$(scale 510)" -le "$CLIENT_W" ]; then
    fail "the face's size makes the rectangle tell nothing: $STATE"
fi
# shellcheck disable=SC2046 # the points' coordinates
drag $(on_horizontal_bar $((H_BAR + 3))) $(on_horizontal_bar $((CLIENT_W - 2)))
expect_offset "the thumb dragged to the end" $(($(scale 510) - CLIENT_W)) 0

probe dpichanged "$FORM_CLASS" 96 369 269 601 230 || fail "the probe could not send WM_DPICHANGED"
wait_state 20 '^outer 369 269 601 230$'
EXTENT_DPI=96 SCALE_TO=$SCALE_FROM
wait_until 10 labels_fit || fail "the labels do not fit their captions at 96 dpi: $STATE"
wait_state 10 '^scrollbars$'
expect_layout "at 96 dpi again"

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
