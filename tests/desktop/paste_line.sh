#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Texts with line breaks, put on the real clipboard and the primary selection
# by another program or dragged from one, go into the fields up to their first
# line break, whichever way the user pastes.
# Usage: paste_line.sh PROGRAM DRAG-SOURCE
source "$(dirname "$0")/lib.sh"
program=$1
drag_source=$2

start_display
start_wm
start_zelvano "$program"
zelvano=$APP_PID

# offer SELECTION TEXT: another program owns the selection with that text.
offer()
{
    printf '%b' "$2" >"$WORK/offered"
    xclip -selection "$1" -i "$WORK/offered" >/dev/null 2>&1
    # Pasted before xclip owns the selection, the field would get the last text.
    wait_until 5 offers "$1" "$WORK/offered" || fail "xclip does not offer the $1"
}

# offers SELECTION FILE: the selection holds the file's bytes.
offers()
{
    xclip -o -selection "$1" 2>/dev/null | cmp -s - "$2"
}

# field_is WHAT FIELD-X FIELD-Y EXPECTED: the field's text, copied out as a
# user would, must be EXPECTED byte for byte (line breaks and all).
field_is()
{
    local what=$1 x=$2 y=$3 expected=$4
    client_click "$MAIN" "$x" "$y"
    expect "$what" "$(copied ctrl+a ctrl+c | od -An -c | tr -s ' \n' ' ')" \
        "$(printf '%b' "$expected" | od -An -c | tr -s ' \n' ' ')"
}

# select_field X Y: clicks into the field and selects its text.
select_field()
{
    client_click "$MAIN" "$1" "$2"
    xdotool key ctrl+a
}

# Ctrl+V over the selected text of Edit1, for each kind of line break.
while IFS='|' read -r pasted taken; do
    select_field "${EDIT1_AT[@]}"
    offer clipboard "$pasted"
    xdotool key ctrl+v
    field_is "Edit1 after pasting '$pasted'" "${EDIT1_AT[@]}" "$taken"
done <<'CASES'
255\n|255
255\r\n|255
255\r|255
255\u0085|255
255\u2028x|255
255\u2029x|255
 25\n5\n| 25
\n255|
2 5|2 5
CASES

# The issue a user meets: a spreadsheet cell with its line feed converts.
select_field "${EDIT1_AT[@]}"
offer clipboard '255\r\n'
xdotool key ctrl+v
client_click "$MAIN" "${BUTTON1_AT[@]}"
# The copy keys are handled after the click, so a box would be up by then.
field_is "Edit2 after converting a pasted cell" "${EDIT2_AT[@]}" "000FF"
[ -z "$(xdotool search --all --pid "$zelvano" --name '^zelvano$' 2>/dev/null)" ] || fail "an error box for a pasted cell"

# The other fields, and the other keys for paste: Shift+Insert for the
# clipboard, Ctrl+Shift+Insert for the primary selection.
select_field "${EDIT2_AT[@]}"
offer clipboard 'FF\nEE'
xdotool key ctrl+v
field_is "Edit2 after Ctrl+V" "${EDIT2_AT[@]}" "FF"
select_field "${EDIT3_AT[@]}"
offer clipboard '1010\r\n0101'
xdotool key shift+Insert
field_is "Edit3 after Shift+Insert" "${EDIT3_AT[@]}" "1010"
select_field "${EDIT3_AT[@]}"
offer primary '0110\n1001'
xdotool key ctrl+shift+Insert
field_is "Edit3 after Ctrl+Shift+Insert" "${EDIT3_AT[@]}" "0110"

# A middle click pastes the primary selection where it lands.
select_field "${EDIT1_AT[@]}"
xdotool key BackSpace
offer primary '-7\u2029'
xdotool mousemove --window "$MAIN" "${EDIT1_AT[@]}" click 2
field_is "Edit1 after a middle click" "${EDIT1_AT[@]}" "-7"

# drop_into_edit1 TEXT: another program's window drags TEXT, pressed in it
# and let go over the emptied Edit1; what the program asks it goes to
# $WORK/drag_source.log.
drop_into_edit1()
{
    local source_window
    select_field "${EDIT1_AT[@]}"
    xdotool key BackSpace
    "$drag_source" "$1" >"$WORK/drag_source.log" 2>&1 &
    PIDS+=($!)
    source_window=$(find_window 20 "$!" '^zelvano drag source$') || fail "no drag source window"
    wait_until 10 sh -c "xwininfo -id $source_window | grep -q IsViewable" || fail "the drag source is not shown"
    xdotool windowmove --sync "$source_window" 700 500 >/dev/null 2>&1 || fail "the drag source does not move"
    xdotool mousemove --window "$source_window" 100 50 mousedown 1
    wait_until 10 grep -q '^started' "$WORK/drag_source.log" || fail "the drag did not start"
    wait_until 10 hover_edit1 || fail "Edit1 does not take the drop"
    xdotool mouseup 1
    wait_until 10 grep -q '^ended' "$WORK/drag_source.log" || fail "the drag did not end"
}

# hover_edit1: moves the pointer over Edit1, each time to another pixel, as
# each motion asks the field afresh; succeeds once it takes the drop.
hover_edit1()
{
    xdotool mousemove --window "$MAIN" $((EDIT1_AT[0] + RANDOM % 8)) "${EDIT1_AT[1]}"
    grep -q '^accepted' "$WORK/drag_source.log"
}

# A drop, with a line break and without: the text is fetched once.
drop_into_edit1 $'42\r\n43'
field_is "Edit1 after a drop" "${EDIT1_AT[@]}" "42"
expect "fetches for a drop" "$(grep -c '^fetched' "$WORK/drag_source.log")" 1
drop_into_edit1 '44'
field_is "Edit1 after a drop without a line break" "${EDIT1_AT[@]}" "44"
expect "fetches for a drop without a line break" "$(grep -c '^fetched' "$WORK/drag_source.log")" 1

close_with_alt_f4 "$MAIN"
expect_exit_code "$zelvano" 0
echo "passed"
