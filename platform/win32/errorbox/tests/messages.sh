#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The error box under Wine, shown by a plain window of the room's own for
# each message, from a short one to the longest the program can raise (a
# field's whole bound of digits without a blank, of digits and blanks, of
# wide characters; and 1,000 digits), at a screen resolution on a screen of a
# size: the box lies on the screen with OK in it, with the caption, the error
# icon and one OK button, and has the keyboard focus while its owner is
# disabled; where the screen is too low for the text, it scrolls, by the keys
# once focused and by the wheel, to its end, leaving nothing unpainted; a
# screen reader gets the whole message as the box's text; Ctrl+C copies it
# whole; told of a resolution twice as high, it lays itself out again; Enter,
# Escape, Space and Alt+F4 each dismiss the box, and its owner is active and
# enabled again after it.
# Usage: messages.sh PROGRAM PROBE DPI WIDTHxHEIGHT MESSAGE...
# (PROGRAM: error_box_owner; each MESSAGE one of short, digits, blanks, wide,
# thousand, shown in that order)
source "$(dirname "$0")/../../../../tests/windows/lib.sh"
program=$1 PROBE=$2 dpi=$3 size=$4
shift 4
[ $# -gt 0 ] || fail "no message named"
# A field's bound on Windows (Wine's is lower).
bound=32767
FORM_CLASS=Zelvano.BoxOwner CAPTION=Besitzer BOX_TITLE="Prüfung"
start_wine "$size"
set_dpi "$dpi"
file="$WORK/message"
start_app wine "$program" "$BOX_TITLE" "Z:${file//\//\\}"
wait_for_main

# repeat COUNT TEXT: TEXT COUNT times over.
repeat()
{
    local i out=""
    for ((i = 0; i < $1; i++)); do
        out+=$2
    done
    printf '%s' "$out"
}

# shown: what the box's text shows, as a hash, into SHOWN.
shown()
{
    SHOWN=$(probe shown "$BOX_TITLE") && [ -n "$SHOWN" ]
}
shown_is()
{
    shown && [ "$SHOWN" = "$1" ]
}
shown_is_not()
{
    shown && [ "$SHOWN" != "$1" ]
}
text_focused()
{
    box_state && [ "$(box_line textfocus)" = "$1" ]
}

# message COUNT TEXT KEY: has the owner show the message that quotes TEXT
# COUNT times over, as a conversion's is; checks the box, and dismisses it
# with KEY.
message()
{
    local count=$1 text=$2 key=$3 message
    text=$(repeat "$count" "$text")
    message="'$text' ist kein gültiger Integerwert."
    # Whole or not at all: the owner shows the file once it is there.
    printf '%s' "$message" >"$file.new"
    mv "$file.new" "$file"
    box_opens "$message"
    echo "$count × '$2': box $(box_line outer), text $(box_line textplace), scrolls: $(box_line textscrolls)"

    # Read as the system box's text is: its static text named by the
    # message (Wine's proxy gives a static's name up to 1,023 characters,
    # the system box's too).
    probe accessible "#32770" "$BOX_TITLE" >"$WORK/accessible"
    grep -Fxq "accessible Static role \"client\" name \"${message:0:1023}\" value none" "$WORK/accessible" ||
        fail "no static text named by the message: $(cut -c1-200 "$WORK/accessible")"
    expect "what Ctrl+C copies" "$(copied ctrl+c)" "$message"

    # Where the screen is too low for it, the text scrolls: a tab stop whose
    # End shows its end, as the thumb dragged to the bottom does; the wheel
    # then scrolls it back, Home to its start.
    if [ "$(box_line textscrolls)" = yes ]; then
        xdotool key Tab
        wait_until 10 text_focused yes || fail "Tab did not reach the text: $(box_lines)"
        shown || fail "the text never settled"
        start=$SHOWN
        xdotool key End
        wait_until 10 shown_is_not "$start" || fail "End did not scroll the text"
        end=$SHOWN
        xdotool key Home
        wait_until 10 shown_is "$start" || fail "Home did not scroll back to the start"
        read -r x y w h <<<"$(box_line textplace)"
        read -r client_w _ <<<"$(box_line textclient)"
        bar=$((w - client_w))
        xdotool mousemove $((x + client_w + bar / 2)) $((y + bar + 2)) mousedown 1 \
            mousemove $((x + client_w + bar / 2)) $((y + h / 2)) mousemove $((x + client_w + bar / 2)) $((y + h + 20)) mouseup 1
        wait_until 10 shown_is "$end" || fail "End and the thumb at the bottom show different parts"
        xdotool mousemove $((x + client_w / 2)) $((y + h / 2)) click 4
        wait_until 10 shown_is_not "$end" || fail "the wheel did not scroll the text"
        expect "what scrolling the box left unpainted" "$(probe unpainted "#32770")" "unpainted 0"
        xdotool key Home
        wait_until 10 shown_is "$start" || fail "Home did not scroll back to the start"
        # Space is OK's where it has the focus.
        xdotool key Tab
        wait_until 10 text_focused no || fail "Tab did not leave the text"
    fi
    if [ -n "${CHANGE_DPI:-}" ]; then
        # Told its screen now has twice the resolution, it lays itself out
        # again in the font for it, on the work area still.
        shown || fail "the text never settled"
        before=$SHOWN
        read -r x y _ <<<"$(box_line outer)"
        probe dpichanged "#32770" $((2 * dpi)) "$x" "$y" >/dev/null || fail "the probe could not send WM_DPICHANGED"
        wait_until 10 shown_is_not "$before" || fail "the text looks the same at $((2 * dpi)) dpi"
        box_state || fail "no box at $((2 * dpi)) dpi"
        within "the box at $((2 * dpi)) dpi" "$(box_line outer)" "$(box_line work)"
        within "OK at $((2 * dpi)) dpi" "$(box_line buttonplace)" "$(box_line outer)"
        expect "box text at $((2 * dpi)) dpi" "$(box_line text)" "$(units "$message")"
    fi
    box_dismiss "$key"
    wait_state 10 '^active main$'
    wait_state 10 '^state normal visible enabled$'
}

for name in "$@"; do
    case $name in
    short) message 1 abc Return ;;
    digits) message "$bound" 1 Return ;;
    blanks) message $((bound / 2)) "1 " Escape ;;
    wide) message "$bound" 中 space ;;
    thousand) CHANGE_DPI=yes message 1000 1 alt+F4 ;;
    *) fail "no message named $name" ;;
    esac
done

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: $dpi dpi on $size"
