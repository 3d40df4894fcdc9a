#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a given screen, as a user sees it there: where its frame
# lies, and, after converting -1, whether every text shows whole. Saves a
# screenshot of the screen and one of the window with its frame, and prints
# their paths.
# Usage: screen.sh PROGRAM WIDTHxHEIGHT SCALING "LEFT TOP WIDTH HEIGHT"
#   SCALING is 1, dpi=N (Xft.dpi N) or factor=F (QT_SCALE_FACTOR F)
#   LEFT TOP WIDTH HEIGHT is the frame expected in screen pixels; at a
#   scaling other than 1 it may be off by 2 pixels, or by one scaled pixel
#   where that is more, as the frame that openbox draws in whole pixels is a
#   fraction of a scaled pixel and Qt rounds the scaled screen's size.
# Where the designed window does not fit the screen, it takes the screen's
# size, and every control is reached by Tab.
source "$(dirname "$0")/lib.sh"
program=$1 size=$2 scaling=$3
read -r want_left want_top want_width want_height <<<"$4"
screen_width=${size%x*} screen_height=${size#*x}

start_display "$size"
case $scaling in
1) scale=1 ;;
dpi=*)
    # Where a desktop keeps its font resolution; Qt scales by it over 96.
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${scaling#dpi=}"$'\n'
    scale=$(awk -v dpi="${scaling#dpi=}" 'BEGIN { print dpi / 96 }')
    ;;
factor=*)
    export QT_SCALE_FACTOR=${scaling#factor=}
    scale=$QT_SCALE_FACTOR
    ;;
*) fail "unknown scaling: $scaling" ;;
esac
tolerance=$(awk -v s="$scale" 'BEGIN { t = int(s + 0.999); print (t > 2 ? t : 2) }')
[ "$scale" = 1 ] && tolerance=0
start_wm
start_zelvano "$program"

# px N: N layout pixels in screen pixels, rounded.
px()
{
    awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'
}

# near ACTUAL EXPECTED: succeeds if they differ by no more than the tolerance.
near()
{
    local difference=$(($1 - $2))
    [ "${difference#-}" -le "$tolerance" ]
}

# frame_as_expected: reads the frame into left, top, width and height and
# compares it with the one expected.
frame_as_expected()
{
    read -r left top width height <<<"$(frame_geometry "$MAIN")"
    near "$left" "$want_left" && near "$top" "$want_top" && near "$width" "$want_width" &&
        near "$height" "$want_height"
}

# The client area takes its size once the window manager has told the
# frame's, which may come after the window is first active.
if ! wait_until 20 frame_as_expected; then
    frame_as_expected || true
    fail "frame $left $top $width $height, expected $want_left $want_top $want_width $want_height" \
        "(within $tolerance)"
fi
# However large the design, the window is on the screen, its title bar too.
if [ "$left" -lt $((-tolerance / 2)) ] || [ "$top" -lt $((-tolerance / 2)) ]; then
    fail "top-left corner off the screen: $left, $top"
fi
if [ $((left + width)) -gt $((screen_width + tolerance)) ] || [ $((top + height)) -gt $((screen_height + tolerance)) ]; then
    fail "frame $left $top $width $height leaves the $size screen"
fi
fits=yes
[ "$(px 601)" -le "$screen_width" ] && [ "$(px 230)" -le "$screen_height" ] || fits=no

# The client area holds every control, so no scroll bar hides one.
info=$(xwininfo -id "$MAIN")
client_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
client_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
client_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
client_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
if [ $fits = yes ] && { [ "$client_width" -lt "$(px 510)" ] || [ "$client_height" -lt "$(px 130)" ]; }; then
    fail "client area ${client_width}x$client_height smaller than the controls"
fi

# ink LEFT TOP WIDTH HEIGHT: a band of rows just below the middle of that rect
# of the window's client area, given in layout pixels, less 2 of them at
# either side for the control's border; its columns as "#" where they hold
# dark ink and "." where they hold none. There, below the flag of a digit
# "1" and the middle bar of an "F", each of them is one stroke.
ink()
{
    local x y w h
    x=$((client_x + $(px $(($1 + 2)))))
    w=$(($(px $(($1 + $3 - 2))) - $(px $(($1 + 2)))))
    y=$((client_y + $(px $(($2 + $4 / 2 + 1)))))
    h=$(px 1)
    convert "$shot" -crop "${w}x$h+$x+$y" +repage -colorspace Gray -threshold 60% -negate \
        -scale "${w}x1!" -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 { printf "%s", ($4 > 0 ? "#" : ".") } END { print "" }'
}

# shows_whole WHAT STROKES LEFT TOP WIDTH HEIGHT: succeeds if the control
# there shows STROKES separate strokes through the middle of its text, none
# at its sides, or if it is not wholly on the screen; 0 where the letters'
# strokes may touch, to check the sides only. Else says why in PROBLEM.
shows_whole()
{
    local what=$1 strokes=$2 profile found
    shift 2
    if [ $((client_x + $(px $(($1 + $3))))) -gt "$screen_width" ] ||
        [ $((client_y + $(px $(($2 + $4))))) -gt "$screen_height" ]; then
        return 0
    fi
    profile=$(ink "$@")
    if [[ $profile != .*#*. ]]; then
        PROBLEM="$what: text cut or missing: $profile"
        return 1
    fi
    found=$(tr -s '.' '\n' <<<"$profile" | grep -c '#')
    if [ "$strokes" -ne 0 ] && [ "$found" -ne "$strokes" ]; then
        PROBLEM="$what: $found strokes, expected $strokes: $profile"
        return 1
    fi
}

# converted: takes the screenshot and succeeds once every control on the
# screen shows the texts of -1 whole.
converted()
{
    import -window root "$shot"
    shows_whole "Edit1 with -1" 0 16 56 121 21 &&
        shows_whole "Edit2 with FFFFFFFF" 8 144 56 142 21 &&
        shows_whole "Edit3 with 32 ones" 32 293 56 217 21 &&
        shows_whole "Button1" 0 20 105 141 25
}

xdotool type --delay 20 -- "-1"
client_click "$MAIN" "$(px "${BUTTON1_AT[0]}")" "$(px "${BUTTON1_AT[1]}")"
shot="$PWD/screen-$size-${scaling/=/-}.png"
PROBLEM=
wait_until 20 converted || fail "$PROBLEM"
echo "screenshot: $shot"
import -window "$MAIN" -frame "$PWD/window-$size-${scaling/=/-}.png"
echo "screenshot: $PWD/window-$size-${scaling/=/-}.png"
if [ $fits = no ]; then
    # Scrolled into view by Tab, each field gives its whole text to a copy.
    focus "$MAIN"
    client_click "$MAIN" "$(px "${EDIT1_AT[0]}")" "$(px "${EDIT1_AT[1]}")"
    for want in FFFFFFFF 11111111111111111111111111111111; do
        got=$(copied Tab ctrl+a ctrl+c)
        expect "field reached by Tab" "$got" "$want"
    done
    import -window "$MAIN" -frame "$PWD/window-$size-${scaling/=/-}-edit3.png"
    echo "screenshot: $PWD/window-$size-${scaling/=/-}-edit3.png"
    echo "passed: $size $scaling, a screen smaller than the window"
else
    echo "passed: $size $scaling"
fi
