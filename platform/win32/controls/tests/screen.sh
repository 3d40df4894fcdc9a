#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's form under Wine at a screen resolution (dots per inch) on a
# screen of a size. The font follows the resolution, the controls the font's height
# and the client area the controls, so that the whole window shows when it
# opens: at its designed place where it fits, else moved just far enough to
# lie on the screen, and never larger than the screen, where scroll bars take
# over. Then, made small by the user, scroll bars appear, the controls keep
# their places and sizes, and the field entered by Tab comes into view.
# Usage: screen.sh PROGRAM PROBE DPI WIDTHxHEIGHT (PROGRAM: control_form)
source "$(dirname "$0")/form.sh"
PROBE=$2 dpi=$3 size=$4
screen_w=${size%x*} screen_h=${size#*x}
# First without a window manager: as on Windows, the window opens where the
# program puts it (openbox would move it onto the screen by itself).
start_display "$size"
start_prefix
set_dpi "$dpi"
start_app wine "$1"
wait_state 30 '^state normal visible enabled$'

# The scale: the label's text height against the same face's at 96 dpi.
read -r _ _ _ _ _ _ height _ _ designed <<<"$(control "$LABEL1")"
[ "$dpi" -eq 96 ] && designed=$height
if [ "$dpi" -gt 96 ] && [ "$height" -le "$designed" ]; then
    fail "the font did not grow with $dpi dpi: $height pixels high"
fi
SCALE_TO=$height SCALE_FROM=$designed

# The designed window's size has the frame at 96 dpi; its client area grows
# by the scale, and the frame is the resolution's.
read -r _ l96 t96 r96 b96 <<<"$(probe frame "$FORM_CLASS" 96)"
read -r _ l t r b <<<"$(probe frame "$FORM_CLASS" "$dpi")"
read -r form_left form_top form_w form_h <<<"${FORM_RECT[*]}"
want_w=$(($(scale $((form_w - l96 - r96))) + l + r)) want_h=$(($(scale $((form_h - t96 - b96))) + t + b))
width=$((want_w < screen_w ? want_w : screen_w)) height=$((want_h < screen_h ? want_h : screen_h))
left=$((form_left + width > screen_w ? screen_w - width : form_left))
top=$((form_top + height > screen_h ? screen_h - height : form_top))
expect "outer rectangle on a $size screen" "$(line outer)" "$left $top $width $height"

# Every control at its scaled place, whole in the client area; where the
# window was held to the screen's size, scroll bars instead.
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
    read -r sx sy _ <<<"$(scaled "${EDIT1_RECT[@]}")"
    [ "$x" -le "$sx" ] && [ "$y" -le "$sy" ] &&
        [ "$(bounds "$EDIT2")" = "$(shifted "${EDIT2_RECT[@]}")" ] &&
        [ "$(bounds "$EDIT3")" = "$(shifted "${EDIT3_RECT[@]}")" ] &&
        [ "$(bounds "$BUTTON1")" = "$(shifted "${BUTTON1_RECT[@]}")" ] &&
        [ "$(bounds "$EDIT1")" = "$(shifted "${EDIT1_RECT[@]}")" ]
}
if ! wait_until 10 as_designed; then
    expect "Edit1 scaled (or scrolled)" "$(bounds "$EDIT1")" "$(scaled "${EDIT1_RECT[@]}")"
    expect "Edit2 scaled" "$(bounds "$EDIT2")" "$(shifted "${EDIT2_RECT[@]}")"
    expect "Edit3 scaled" "$(bounds "$EDIT3")" "$(shifted "${EDIT3_RECT[@]}")"
    expect "Button1 scaled" "$(bounds "$BUTTON1")" "$(shifted "${BUTTON1_RECT[@]}")"
fi
read -r client_w client_h _ <<<"$(line client)"
shown=yes
for i in "$LABEL1" "$EDIT1" "$LABEL2" "$EDIT2" "$LABEL3" "$EDIT3" "$BUTTON1"; do
    read -r x y w h <<<"$(bounds "$i")"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$client_w" ] || [ $((y + h)) -gt "$client_h" ]; then
        shown=no
    fi
done
bars=""
[ "$client_w" -lt "$(scale "${EXTENT[0]}")" ] && bars+=" horizontal"
[ "$client_h" -lt "$(scale "${EXTENT[1]}")" ] && bars+=" vertical"
expect "scroll bars of the scaled window" "$(line scrollbars)" "${bars# }"
if [ "$want_w" -le "$screen_w" ] && [ "$want_h" -le "$screen_h" ]; then
    expect "every control shown whole" "$shown" yes
fi

# Then under a window manager, which takes the window as it is.
start_wm
MAIN=$(xdotool search --name "^${CAPTION}\$" | head -n 1)
[ -n "$MAIN" ] || fail "no X window for the main window"
focus "$MAIN"
wait_until 20 main_has_focus || fail "the main window is not active: $STATE"
expect "outer rectangle under the window manager" "$(line outer)" "$left $top $width $height"

# Made small by the user, as by dragging its frame.
edit3=$(bounds "$EDIT3")
xdotool windowsize "$MAIN" 300 150
wait_state 20 "^outer $left $top 300 150\$"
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
    main_state && control "$EDIT3" | grep -q ' focus' || return 1
    read -r x y w h <<<"$(bounds "$EDIT3")"
    read -r client_w client_h _ <<<"$(line client)"
    in_view "$x" "$w" "$client_w" && in_view "$y" "$h" "$client_h"
}
wait_until 10 edit3_in_view ||
    fail "Edit3 at $x $y $w $h, focused, is not in view in the client area $client_w x $client_h: $STATE"
# As large as it opened again: where the controls fitted, no scroll bars and
# every control at its place.
xdotool windowsize "$MAIN" "$width" "$height"
wait_state 20 "^outer $left $top $width $height\$"
if [ -z "$bars" ]; then
    wait_state 20 '^scrollbars$'
    wait_state 10 "^control Edit \"[^\"]*\" $(scaled "${EDIT3_RECT[@]}") "
fi

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: $dpi dpi on $size: window $left $top $width $height, every control shown at start: $shown"
