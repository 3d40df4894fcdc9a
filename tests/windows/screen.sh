#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvano.exe under Wine at a screen resolution (dots per inch) and when the
# user makes it small: the window keeps its outer place and size, the font
# follows the resolution and the controls the font's height; scroll bars
# appear when the client area is smaller than the controls, which keep their
# places and sizes, and the field entered by Tab comes into view.
# Usage: screen.sh PROGRAM PROBE DPI
source "$(dirname "$0")/lib.sh"
PROBE=$2 dpi=$3
start_wine
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
    fail "the prefix takes no resolution"
start_exe "$1"
expect "outer rectangle" "$(line outer)" "369 269 601 230"

# The scale: the label's text height against the same face's at 96 dpi.
read -r _ _ _ _ _ _ height _ _ designed <<<"$(control "$LABEL1")"
[ "$dpi" -eq 96 ] && designed=$height
if [ "$dpi" -gt 96 ] && [ "$height" -le "$designed" ]; then
    fail "the font did not grow with $dpi dpi: $height pixels high"
fi
SCALE_TO=$height SCALE_FROM=$designed
# Where the controls do not fit, the focused Edit1 may have been scrolled
# into view (the probe may see the focus before the scroll): every control by
# the same distance.
shifted()
{
    local left top w h
    read -r left top w h <<<"$(scaled "$@")"
    echo "$((left + x - sx)) $((top + y - sy)) $w $h"
}
as_designed()
{
    main_state || return 1
    read -r x y _ <<<"$(bounds "$EDIT1")"
    read -r sx sy _ <<<"$(scaled 16 56 121 21)"
    [ "$x" -le "$sx" ] && [ "$y" -le "$sy" ] &&
        [ "$(bounds "$EDIT2")" = "$(shifted 144 56 142 21)" ] &&
        [ "$(bounds "$EDIT3")" = "$(shifted 293 56 217 21)" ] &&
        [ "$(bounds "$BUTTON1")" = "$(shifted 20 105 141 25)" ] &&
        [ "$(bounds "$EDIT1")" = "$(shifted 16 56 121 21)" ]
}
if ! wait_until 10 as_designed; then
    expect "Edit1 scaled (or scrolled)" "$(bounds "$EDIT1")" "$(scaled 16 56 121 21)"
    expect "Edit2 scaled" "$(bounds "$EDIT2")" "$(shifted 144 56 142 21)"
    expect "Edit3 scaled" "$(bounds "$EDIT3")" "$(shifted 293 56 217 21)"
    expect "Button1 scaled" "$(bounds "$BUTTON1")" "$(shifted 20 105 141 25)"
fi
read -r width height_client _ <<<"$(line client)"
right=$(scale 510) bottom=$(scale 130)
bars=""
[ "$width" -lt "$right" ] && bars+=" horizontal"
[ "$height_client" -lt "$bottom" ] && bars+=" vertical"
if [ -n "$bars" ]; then
    expect "scroll bars of the scaled window" "$(line scrollbars)" "${bars# }"
fi

# Made small by the user, as by dragging its frame.
edit3=$(bounds "$EDIT3")
xdotool windowsize "$MAIN" 300 150
wait_state 20 '^outer 369 269 300 150$'
wait_state 20 '^scrollbars horizontal vertical$'
read -r _ _ w h <<<"$(bounds "$EDIT3")"
expect "Edit3's size in the small window" "$w $h" "$(cut -d' ' -f3,4 <<<"$edit3")"
# Tab to Edit3 brings it into view, whole where it fits, else its start.
xdotool key Tab Tab
# in_view POSITION SIZE ROOM
in_view()
{
    if [ "$2" -le "$3" ]; then
        [ "$1" -ge 0 ] && [ $(($1 + $2)) -le "$3" ]
    else
        [ "$1" -eq 0 ]
    fi
}
edit3_in_view()
{
    main_state && grep -q '^control Edit "Edit3" .* focus' <<<"$STATE" || return 1
    read -r x y w h <<<"$(bounds "$EDIT3")"
    read -r width height_client _ <<<"$(line client)"
    in_view "$x" "$w" "$width" && in_view "$y" "$h" "$height_client"
}
wait_until 10 edit3_in_view ||
    fail "Edit3 at $x $y $w $h, focused, is not in view in the client area $width x $height_client: $STATE"
# Large again: where the controls fit, no scroll bars and every control at
# its place.
xdotool windowsize "$MAIN" 900 500
wait_state 20 '^outer 369 269 900 500$'
if [ "$(scale 510)" -lt 850 ] && [ "$(scale 130)" -lt 400 ]; then
    wait_state 20 '^scrollbars$'
    wait_state 10 "^control Edit \"Edit3\" $(scaled 293 56 217 21) "
fi

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: $dpi dpi"
