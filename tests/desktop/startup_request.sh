#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up request from the launcher's switches, as the window manager
# sees it.
# Usage: startup_request.sh PROGRAM iconic|maximized|ignored
source "$(dirname "$0")/lib.sh"
program=$1 request=$2

start_display
start_wm
case $request in
iconic)
    start_app "$program" -iconic
    MAIN=$(find_window 20 "$APP_PID" "^${CAPTION}\$") || fail "no main window"
    # Only the task bar entry: iconic, hidden, unmapped, never active.
    wait_until 20 sh -c "xprop -id $MAIN WM_STATE | grep -q 'window state: Iconic'" ||
        fail "not iconic: $(xprop -id "$MAIN" WM_STATE _NET_WM_STATE)"
    # Time for a wrong map or activation to show; nothing marks its absence.
    sleep 0.5
    expect "map state while iconic" "$(map_state "$MAIN")" "IsUnMapped"
    net_wm_state "$MAIN" | grep -qx _NET_WM_STATE_HIDDEN || fail "no _NET_WM_STATE_HIDDEN"
    is_active "$MAIN" && fail "the iconic window took the focus"
    expect "_NET_WM_ICON_NAME while iconic" "$(property "$MAIN" _NET_WM_ICON_NAME)" "zelvano"
    # The user restores it from the task bar: the normal state at its place.
    focus "$MAIN"
    expect "map state after restoring" "$(map_state "$MAIN")" "IsViewable"
    expect_frame "$MAIN" "369 269 601 230"
    expect "states after restoring" "$(net_wm_state "$MAIN" | grep -c -e MAXIMIZED -e HIDDEN || true)" 0
    ;;
maximized)
    start_zelvano "$program" -maximized
    wait_until 20 sh -c "xprop -id $MAIN _NET_WM_STATE | grep -q MAXIMIZED_VERT" || fail "not maximized"
    net_wm_state "$MAIN" | grep -qx _NET_WM_STATE_MAXIMIZED_HORZ || fail "not maximized horizontally"
    # The window manager sets the state before it sizes the frame.
    expect_frame "$MAIN" "0 0 1280 1024"
    # Restoring, by a double click on the title bar, gives the designed place
    # and size.
    xdotool mousemove 640 10 click --repeat 2 --delay 80 1
    wait_until 20 sh -c "! xprop -id $MAIN _NET_WM_STATE | grep -q MAXIMIZED" || fail "still maximized"
    expect_frame "$MAIN" "369 269 601 230"
    ;;
ignored)
    # Arguments the program does not know change nothing.
    start_zelvano "$program" foo --bar -x 12 -iconicx
    expect_frame "$MAIN" "369 269 601 230"
    expect "states" "$(net_wm_state "$MAIN" | grep -c -e MAXIMIZED -e HIDDEN || true)" 0
    ;;
*)
    fail "unknown request: $request"
    ;;
esac

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: $request"
