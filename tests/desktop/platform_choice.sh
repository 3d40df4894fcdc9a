#!/usr/bin/env bash
# Which Qt platform the program runs on: X11 wherever an X display is
# reachable, even inside a Wayland session, and the user's own choice always.
# Usage: platform_choice.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

start_display
start_wm

# In a Wayland session Qt on its own would try Wayland first.
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=zelvano-no-such-compositor start_zelvano "$program"
grep -qi wayland "$WORK/app.log" && fail "Wayland was tried first: $(cat "$WORK/app.log")"
expect "frame" "$(frame_geometry "$MAIN")" "369 269 601 230"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0

# The user's choice wins, by the environment or by Qt's switch; a platform
# that does not exist makes that visible.
prefix=$(refused "$program")
for how in environment switch; do
    if [ "$how" = environment ]; then
        QT_QPA_PLATFORM=zelvano-no-such-platform start_app "$program"
        source=QT_QPA_PLATFORM
    else
        start_app "$program" -platform zelvano-no-such-platform
        source=-platform
    fi
    wait_exit 20 "$APP_PID" || fail "$how: still running"
    expect "$how: exit code" "$EXIT_CODE" 1
    expect "$how: output" "$(cat "$WORK/app.log")" \
        "$prefix: die Qt-Plattform $(quoted zelvano-no-such-platform) ($source) gibt es nicht."
done

# Qt's own switches keep working: -display instead of DISPLAY.
start_zelvano env -u DISPLAY "$program" -display "$DISPLAY"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
