#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader is told as the error box opens: the box activated and
# the main window deactivated, the focus moved from the button to OK, and
# nothing of how the box was built or its controls shown before the box
# itself, nor AT-SPI's legacy focus event, which a screen reader would work
# through before the box; then, after a conversion, the results. The events
# are those AT-SPI delivers, recorded by accessibility_events.py.
# Usage: accessibility_events.sh PROGRAM
here=$(dirname "$0")
source "$here/lib.sh"
program=$1

# logged EVENT: succeeds once EVENT is among the events since the mark.
logged()
{
    tail -n +"$((MARK + 1))" "$LOG" | grep -Fx -- "$1" >/dev/null
}

# events_until EVENT: prints the events since the mark up to EVENT, once it
# has come.
events_until()
{
    wait_until 10 logged "$1" || fail "no event '$1'; got:
$(tail -n +"$((MARK + 1))" "$LOG" | sed 's/^/   /')"
    tail -n +"$((MARK + 1))" "$LOG" | awk -v last="$1" '{ print } $0 == last { exit }'
}

start_display
start_wm
start_session_bus
start_zelvano env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
LOG=$WORK/events MARK=0
touch "$LOG"
/usr/bin/python3 "$here/accessibility_events.py" "$LOG" 2>"$WORK/listener.err" &
PIDS+=($!)
wait_until 10 grep -qx listening "$LOG" || fail "the listener did not start: $(cat "$WORK/listener.err")"
# typed: types a letter into Dezimal and succeeds once any letter typed was
# reported. The program learns of a new listener through the bus, so until
# then nothing is; each letter goes in after the last one, wherever that was.
typed()
{
    xdotool type a
    grep -qE "^object:text-changed:insert [0-9]+ text\|Dezimal$" "$LOG"
}
# The bound is only for a program that never reports: a loaded machine's bus
# may be slow to tell it of the listener, and each try can succeed.
wait_until 60 typed || fail "no event arrived: $(cat "$WORK/listener.err")"
xdotool key Tab Tab Tab
events_until "object:state-changed:focused 1 push button|dez - Zahl umwandeln" >/dev/null

MARK=$(wc -l <"$LOG")
xdotool key space
opening=$(events_until "object:state-changed:focused 1 push button|OK")
mapfile -t lines <<<"$opening"
echo "the box opens:"
printf '   %s\n' "${lines[@]}"
echo "$opening" | grep -qxF "window:activate 0 alert|zelvano" || fail "the box was not reported activated"
echo "$opening" | grep -qxF "window:deactivate 0 frame|$CAPTION" || fail "the main window was not reported deactivated"
! echo "$opening" | grep -q "^window:activate 0 frame" || fail "the main window, which the box takes the focus from, was reported activated"
echo "$opening" | grep -qxF "object:state-changed:focused 0 push button|dez - Zahl umwandeln" ||
    fail "the button, which the box takes the focus from, was not reported unfocused"
! echo "$opening" | grep -E "^object:(property-change|text-changed)" ||
    fail "the box was reported while it was being built"
! echo "$opening" | grep -v "^object:state-changed:showing 1 alert|zelvano$" | grep "^object:state-changed:showing" ||
    fail "the box's controls were reported shown before the box"

MARK=$(wc -l <"$LOG")
xdotool key Return
events_until "window:activate 0 frame|$CAPTION" >/dev/null
# Qt's bridge sends the legacy event after the new focus, for every Tab and box.
! grep "^focus:" "$LOG" || fail "the legacy focus event was sent"

# A conversion leaves the focus on the button, so its results come as a
# notification that holds them, each after its field's label.
MARK=$(wc -l <"$LOG")
xdotool key shift+Tab shift+Tab shift+Tab
events_until "object:state-changed:focused 1 text|Dezimal" >/dev/null
xdotool type 255
xdotool key Tab Tab Tab space
events_until "object:state-changed:showing 1 notification| > label|Hexadezimal 000FF, Binär 00000000000000000000000011111111" >/dev/null
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
