#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen magnifier that follows the text or the focus reads: each
# character's box in the three fields, and the boxes of the window, a label,
# the button and a field, through AT-SPI as the magnifier asks for them,
# against the screen (character_extents.py); where the window opens, after
# it moved, and with the form scrolled in a window smaller than its
# controls.
# Usage: magnifier.sh PROGRAM [SCALE]
#   SCALE: QT_SCALE_FACTOR, 1 (the default), 1.5 or 2
source "$(dirname "$0")/lib.sh"
program=$1
scale=${2:-1}
size=1280x1024
here=$(dirname "$0")

# extents_match: succeeds once every box matches its glyph; what was wrong
# the last time stays in $WORK/extents.
extents_match()
{
    /usr/bin/python3 "$here/character_extents.py" "$APP_PID" "$size" "$scale" "$MAIN" >"$WORK/extents" 2>&1
}

# expect_extents WHEN: waits until the boxes match the screen, as a repaint
# may come after the text is there.
expect_extents()
{
    wait_until 10 extents_match || fail "$1: $(cat "$WORK/extents")"
    echo "$1: $(cat "$WORK/extents")"
}

# field_top NAME: the field's top edge on the screen, from the last check.
field_top()
{
    sed -n "s/.* $1='[^']*'@[0-9]*,\([0-9]*\).*/\1/p" "$WORK/extents"
}

start_display "$size"
start_wm
start_session_bus
start_zelvano env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR="$scale" "$program"
# -1 in Dezimal, its results in the others, and the focus on the button,
# so that no field shows a caret or a selection. Ones and Fs are glyphs
# that never touch.
xdotool type --delay 50 -- -1
xdotool key --delay 50 Tab Tab Tab space
expect_extents "where the window opens"
top=$(field_top Dezimal)

xdotool windowmove "$MAIN" 37 211
wait_until 10 sh -c "[ \"\$(xwininfo -id $MAIN | sed -n 's/^ *Absolute upper-left X: *//p')\" != 369 ]" ||
    fail "the window did not move"
expect_extents "after the window moved"
moved=$(field_top Dezimal)

# Lower than its controls: scroll bars, and the button brought into view
# scrolls the fields up.
height=$(awk -v s="$scale" 'BEGIN { printf "%d", 100 * s }')
xdotool windowsize "$MAIN" "$(awk -v s="$scale" 'BEGIN { printf "%d", 560 * s }')" "$height"
wait_until 10 sh -c "xwininfo -id $MAIN | grep -qx ' *Height: $height'" || fail "the window kept its size"
xdotool key --delay 50 shift+Tab Tab
expect_extents "with the form scrolled"
scrolled=$(field_top Dezimal)
[ "$scrolled" -lt "$moved" ] || fail "the form did not scroll (Dezimal at y $scrolled, before $moved)"
[ "$moved" != "$top" ] || fail "Dezimal stayed at y $top as the window moved"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
