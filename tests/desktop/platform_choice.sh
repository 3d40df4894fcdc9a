#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Which Qt platform the program runs on: X11 wherever an X display is
# reachable, even inside a Wayland session, and the user's own choice always.
# Usage: platform_choice.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

start_display
start_wm

# In a Wayland session Qt on its own would try Wayland first; this
# compositor's socket never answers, so a start that tried it would fail.
"$(dirname "$0")/silent_socket.py" wayland "$XDG_RUNTIME_DIR/zelvano-silent" >"$WORK/socket.out" 2>&1 &
PIDS+=($!)
wait_until 10 test -s "$WORK/socket.out" || fail "no silent Wayland socket"
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=zelvano-silent start_zelvano "$program"
expect_frame "$MAIN" "369 269 601 230"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0

# The user's choice wins, by the environment or by Qt's switch; a platform
# that does not exist makes that visible.
prefix=$(refused "$program")
for how in environment switch; do
    if [ "$how" = environment ]; then
        QT_QPA_PLATFORM=zelvano-no-such-platform start_app "$program"
    else
        start_app "$program" -platform zelvano-no-such-platform
    fi
    wait_exit 20 "$APP_PID" || fail "$how: still running"
    expect "$how: exit code" "$EXIT_CODE" 1
    expect "$how: output" "$(cat "$WORK/app.log")" \
        "$prefix: die Qt-Plattform $(quoted zelvano-no-such-platform) gibt es nicht."
done

# Qt's own switches keep working: -display instead of DISPLAY, and an empty
# one leaves DISPLAY as it is.
start_zelvano env -u DISPLAY "$program" -display "$DISPLAY"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
start_zelvano "$program" -display ""
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
