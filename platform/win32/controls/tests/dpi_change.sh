#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's form under Wine told, as Windows tells a window whose screen
# changes its resolution or which moves to a screen of another, that it is
# now 144 dpi. Asked for its size there (WM_GETDPISCALEDSIZE), it asks for its client
# area grown as its controls grow with the frame of the new resolution; given
# that rectangle (WM_DPICHANGED), it makes its font for the new resolution
# (each label sized to its caption in it) and shows every control at its
# place scaled by the font's height, with no scroll bars. Told 96 dpi, it asks
# for and takes its designed rectangle again. Given a rectangle smaller than
# it asked for, it takes it, with a scroll bar that scrolls as far as the
# controls' new extent, and which the wheel turns where it is the only one.
# Wine sends neither message itself: the probe sends them as Windows does.
# Usage: dpi_change.sh PROGRAM PROBE (PROGRAM: control_form)
source "$(dirname "$0")/form.sh"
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
# dpi_changed DPI LEFT TOP [WIDTH HEIGHT]: the probe's messages; the
# rectangle suggested goes to SUGGESTED.
dpi_changed()
{
    SUGGESTED=$(probe dpichanged "$FORM_CLASS" "$@" | sed -n 's/^suggested //p')
    [ -n "$SUGGESTED" ] || fail "the probe could not send WM_DPICHANGED"
}

# At a place where the larger window fits: openbox would move it onto the
# screen.
dpi_changed 144 100 100
EXTENT_DPI=144
wait_until 10 labels_fit || fail "the labels do not fit their captions at 144 dpi: $STATE"
read -r _ _ _ _ _ _ SCALE_TO _ <<<"$(control "$LABEL1")"
[ "$SCALE_TO" -gt "$SCALE_FROM" ] || fail "the font did not grow: $SCALE_TO pixels high, $SCALE_FROM before"
read -r _ l96 t96 r96 b96 <<<"$(probe frame "$FORM_CLASS" 96)"
read -r _ l t r b <<<"$(probe frame "$FORM_CLASS" 144)"
read -r form_left form_top form_w form_h <<<"${FORM_RECT[*]}"
expect "the rectangle asked for at 144 dpi" "$SUGGESTED" \
    "100 100 $(($(scale $((form_w - l96 - r96))) + l + r)) $(($(scale $((form_h - t96 - b96))) + t + b))"
wait_state 20 "^outer $SUGGESTED\$"
wait_state 10 '^scrollbars$'
expect_layout "at 144 dpi"

dpi_changed 96 "$form_left" "$form_top"
expect "the rectangle asked for at 96 dpi again" "$SUGGESTED" "${FORM_RECT[*]}"
wait_state 20 "^outer ${FORM_RECT[*]}\$"
EXTENT_DPI=96 SCALE_TO=$SCALE_FROM
wait_until 10 labels_fit || fail "the labels do not fit their captions at 96 dpi: $STATE"
wait_state 10 '^scrollbars$'
expect_layout "at 96 dpi again"

# Smaller than asked for: as high as the scaled controls need, not as wide.
dpi_changed 144 100 100 700 300
wait_state 20 '^outer 100 100 700 300$'
EXTENT_DPI=144
wait_until 10 labels_fit || fail "the labels do not fit their captions at 144 dpi: $STATE"
read -r _ _ _ _ _ _ SCALE_TO _ <<<"$(control "$LABEL1")"
expect_layout "in a smaller rectangle at 144 dpi"
wait_state 10 '^scrollbars horizontal$'
bar_geometry
if [ "$(scale "${EXTENT[1]}")" -gt "$CLIENT_H" ] || [ "$(scale "${EXTENT[0]}")" -le "$CLIENT_W" ]; then
    fail "the face's size makes the rectangle tell nothing: $STATE"
fi
range_x=$(($(scale "${EXTENT[0]}") - CLIENT_W))
# shellcheck disable=SC2046 # the points' coordinates
drag $(on_horizontal_bar $((H_BAR + 3))) $(on_horizontal_bar $((CLIENT_W - 2)))
expect_offset "the thumb dragged to the end" "$range_x" 0
# A notch of the wheel forward: three lines to the left.
xdotool mousemove --window "$MAIN" $((ORIGIN_X + CLIENT_W / 2)) $((ORIGIN_Y + CLIENT_H / 2)) click 4
back=$((range_x > 3 * SCALE_TO ? range_x - 3 * SCALE_TO : 0))
expect_offset "a notch of the wheel with only the horizontal bar" "$back" 0

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
