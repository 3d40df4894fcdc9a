#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts on an X display over a slow link, as a remote display far away
# gives: the program waits for a display that answers however slowly, and
# gets its window; a display that answers the connection and then falls
# silent ends the start with the German line.
# Usage: slow_display.sh PROGRAM ROUND-TRIP-MS [MODE [window|line]]
#   MODE  mute           the display falls silent after the connection: the line
#         no-proc        the program sees no /proc, as in a sandbox: the window
#         pause:MS:COUNT the display's first COUNT answers each come MS late:
#                        the window or the line, as the last argument says
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$(realpath "$1") delay=$2 mode=${3:--} outcome=${4:-window}
[ "$mode" != mute ] || outcome=line

start_display
start_wm
proxy_mode=$mode
[ "$mode" != no-proc ] || proxy_mode=-
"$here/delaying_proxy.py" "/tmp/.X11-unix/X${DISPLAY#:}" "$delay" "$proxy_mode" >"$WORK/proxy.out" 2>"$WORK/proxy.err" &
PIDS+=($!)
wait_until 10 test -s "$WORK/proxy.out" || fail "no proxy: $(cat "$WORK/proxy.err")"
display=127.0.0.1:$(cat "$WORK/proxy.out")

run=(env DISPLAY="$display" "$program")
if [ "$mode" = no-proc ]; then
    # In a mount namespace of its own, with an empty folder over /proc.
    if ! unshare --mount --map-root-user true 2>/dev/null; then
        echo "skipped: no mount namespace for hiding /proc"
        exit 77
    fi
    # shellcheck disable=SC2016 # expanded by the inner shell
    run=(unshare --mount --map-root-user sh -c 'mount -t tmpfs none /proc && exec "$@"' sh "${run[@]}")
    "${run[@]:0:7}" test -e /proc/self && fail "/proc is still there"
fi

# ended_or_shown: succeeds once the program has ended or shown its window.
ended_or_shown()
{
    ! kill -0 "$APP_PID" 2>/dev/null || xdotool search --all --pid "$APP_PID" --name "^${CAPTION}\$"
}

if [ "$outcome" = line ]; then
    start_app "${run[@]}"
    wait_until 60 ended_or_shown || fail "still running after 60 s: $(cat "$WORK/app.log")"
    kill -0 "$APP_PID" 2>/dev/null && fail "the window came: $(cat "$WORK/app.log")"
    wait_exit 1 "$APP_PID"
    expect "exit code" "$EXIT_CODE" 1
    expect "stderr" "$(cat "$WORK/app.log")" "$(refused "$program"): die X-Anzeige $(quoted "$display") antwortet nicht."
    echo "passed: $mode, the line"
    exit 0
fi

# Every round trip is slow, so generous bounds: a plain Qt window takes about
# 80 round trips to show.
start_app "${run[@]}"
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
echo "passed: $delay ms round trips, $mode"
