#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Pasting from another X client that owns the clipboard or the primary
# selection and answers at once, late, never, or dies mid-transfer: each
# paste asks it for the text once; where nothing comes the field keeps its
# text and selection; a text too long for the field is refused with a box.
# Usage: paste_owner.sh PROGRAM CLIPBOARD-OWNER
source "$(dirname "$0")/lib.sh"
program=$1
owner=$2

start_display
start_wm
start_zelvano "$program"

# own NAME SELECTION MODE TEXT: another client owns the selection with the
# text; what it is asked goes to $WORK/NAME.log.
own()
{
    printf '%b' "$4" >"$WORK/$1.text"
    rm -f "$WORK/$1.log"
    "$owner" "$2" "$3" "$WORK/$1.text" "$WORK/$1.log" &
    PIDS+=($!)
    wait_until 10 test -e "$WORK/$1.log" || fail "the owner $1 does not own the $2"
}

# fetches NAME: how often the owner was asked for its text.
fetches()
{
    grep -cx UTF8_STRING "$WORK/$1.log" || true
}

# cleared NAME: the owner lost its selection to the program.
cleared()
{
    grep -qx cleared "$WORK/$1.log"
}

# edit1_holds TEXT: Edit1 holds TEXT, all of it selected.
edit1_holds()
{
    client_click "$MAIN" "${EDIT1_AT[@]}"
    xdotool key ctrl+a BackSpace
    xdotool type "$1"
    xdotool key ctrl+a
}

# copied_is WHAT HOLDER EXPECTED: once the program has taken the clipboard
# from HOLDER by a Ctrl+C sent after the paste (so after the paste is done),
# the clipboard holds EXPECTED.
copied_is()
{
    wait_until 60 cleared "$2" || fail "$1: the program did not copy"
    expect "$1" "$(timeout 5 xclip -o -selection clipboard)" "$3"
}

# The ways in, each with an owner that answers at once: one fetch each.
edit1_holds 16
own ctrl_v CLIPBOARD answer '255'
xdotool key ctrl+v ctrl+a ctrl+c
copied_is "Ctrl+V" ctrl_v 255
expect "fetches for Ctrl+V" "$(fetches ctrl_v)" 1

edit1_holds 16
own shift_insert CLIPBOARD answer '254\n'
xdotool key shift+Insert ctrl+a ctrl+c
copied_is "Shift+Insert" shift_insert 254
expect "fetches for Shift+Insert" "$(fetches shift_insert)" 1

edit1_holds 16
own menu CLIPBOARD answer '253'
# Shift+F10 opens the menu; up from its last entry that can be chosen,
# "Löschen" ("Alles auswählen" cannot: all is selected), to "Einfügen".
# Keys sent after Shift+F10 go to the menu.
xdotool key shift+F10 Up Up Return ctrl+a ctrl+c
copied_is "the context menu's paste" menu 253
expect "fetches for the context menu" "$(fetches menu)" 1

edit1_holds 16
own marker CLIPBOARD answer 'marker'
own primary PRIMARY answer '252'
xdotool key ctrl+shift+Insert ctrl+a ctrl+c
copied_is "Ctrl+Shift+Insert" marker 252
expect "fetches for Ctrl+Shift+Insert" "$(fetches primary)" 1

edit1_holds 1
own marker CLIPBOARD answer 'marker'
own primary PRIMARY answer '6'
xdotool key End
xdotool mousemove --window "$MAIN" $((EDIT1_AT[0] + 40)) "${EDIT1_AT[1]}" click 2
xdotool key ctrl+a ctrl+c
copied_is "a middle click" marker 16
expect "fetches for a middle click" "$(fetches primary)" 1

# Owners from which nothing comes: late past Qt's wait, silent, dying in an
# incremental transfer. The field keeps its text and its selection: Ctrl+C
# alone copies all of it.
while read -r mode text; do
    edit1_holds 16
    own "$mode" CLIPBOARD "$mode" "$text"
    xdotool key ctrl+v
    holder=$mode
    if [ "$mode" = die ]; then
        wait_until 30 grep -qx died "$WORK/die.log" || fail "the dying owner was not asked"
        own marker CLIPBOARD answer 'marker'
        holder=marker
    fi
    xdotool key ctrl+c
    copied_is "after an owner that answers '$mode'" "$holder" 16
    expect "fetches from an owner that answers '$mode'" "$(fetches "$mode")" 1
done <<CASES
late:7000 255
never 255
die $(head -c 70000 /dev/zero | tr '\0' 7)
CASES

# Past the bound: refused before anything changes, with a box.
edit1_holds 16
own long CLIPBOARD answer "$(head -c 40000 /dev/zero | tr '\0' 7)"
xdotool key ctrl+v
box=$(find_window 20 "$APP_PID" '^zelvano$') || fail "no box for a paste past the bound"
wait_until 10 is_active "$box" || fail "the box did not become active"
expect "fetches for a paste past the bound" "$(fetches long)" 1
xdotool key Return
wait_until 10 is_active "$MAIN" || fail "the main window is not active again after the box"
xdotool key ctrl+c
copied_is "after a paste past the bound" long 16

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
