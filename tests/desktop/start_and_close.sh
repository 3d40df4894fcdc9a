#!/usr/bin/env bash
# A normal start as the window manager sees it: the frame's place and size,
# the caption, the task bar title, the focus; then Alt+F4 or the close button
# ends the program with exit code 0.
# Usage: start_and_close.sh PROGRAM alt-f4|close-button
source "$(dirname "$0")/lib.sh"
program=$1 how=$2

start_display
start_wm
start_zelvano "$program"

expect_frame "$MAIN" "369 269 601 230"
expect "_NET_WM_NAME" "$(property "$MAIN" _NET_WM_NAME)" "$CAPTION"
expect "_NET_WM_ICON_NAME" "$(property "$MAIN" _NET_WM_ICON_NAME)" "zelvano"
expect "WM_ICON_NAME" "$(property "$MAIN" WM_ICON_NAME)" "zelvano"
expect "WM_CLASS" "$(property "$MAIN" WM_CLASS)" 'zelvano", "zelvano'
xprop -id "$MAIN" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 window icon"
expect "maximized or hidden" "$(net_wm_state "$MAIN" | grep -c -e MAXIMIZED -e HIDDEN || true)" 0
# What the title bar offers, as the window manager tells it.
actions=$(xprop -id "$MAIN" _NET_WM_ALLOWED_ACTIONS)
for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE MOVE RESIZE; do
    grep -qw "_NET_WM_ACTION_$action" <<<"$actions" || fail "the window manager offers no $action: $actions"
done

case $how in
alt-f4)
    close_with_alt_f4 "$MAIN"
    ;;
close-button)
    # Openbox draws the close button rightmost in the title bar.
    read -r left top width _ <<<"$(frame_geometry "$MAIN")"
    xdotool mousemove $((left + width - 11)) $((top + 10)) click 1
    ;;
*)
    fail "unknown way to close: $how"
    ;;
esac
expect_exit_code "$APP_PID" 0
echo "passed: $how"
