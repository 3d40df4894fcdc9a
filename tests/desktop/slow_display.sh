#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts on an X display over a slow link, as a remote display far away
# gives: the program waits for a display that answers however slowly, and
# gets its window; a display that answers the connection and then falls
# silent ends the start with the German line.
# Usage: slow_display.sh PROGRAM ROUND-TRIP-MS [mute]
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$(realpath "$1") delay=$2 mode=${3:-}

start_display
start_wm
"$here/delaying_proxy.py" "/tmp/.X11-unix/X${DISPLAY#:}" "$delay" ${mode:+"$mode"} >"$WORK/proxy.out" 2>"$WORK/proxy.err" &
PIDS+=($!)
wait_until 10 test -s "$WORK/proxy.out" || fail "no proxy: $(cat "$WORK/proxy.err")"
display=127.0.0.1:$(cat "$WORK/proxy.out")

if [ "$mode" = mute ]; then
    code=0
    timeout 60 env DISPLAY="$display" "$program" >"$WORK/out" 2>"$WORK/err" || code=$?
    [ "$code" -ne 124 ] || fail "still running after 60 s: $(cat "$WORK/err")"
    expect "exit code" "$code" 1
    expect "stderr" "$(cat "$WORK/err")" "$(refused "$program"): die X-Anzeige $(quoted "$display") antwortet nicht."
    echo "passed: silent after the connection"
    exit 0
fi

# Every round trip is slow, so generous bounds: a plain Qt window takes about
# 80 round trips to show.
start_app env DISPLAY="$display" "$program"
window=$(find_window 240 "$APP_PID" "^${CAPTION}\$") ||
    fail "no main window: $(cat "$WORK/app.log") $(cat "$WORK/proxy.err")"
# viewable: succeeds once the main window is mapped.
viewable()
{
    [ "$(map_state "$window")" = IsViewable ]
}
wait_until 60 viewable || fail "the main window was not mapped"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/app.log")"
expect "stderr" "$(cat "$WORK/app.log")" ""
echo "passed: $delay ms round trips"
