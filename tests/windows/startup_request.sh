#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvano.exe started by another Windows program with a show request: a
# maximize request opens it maximized; minimized without activation leaves
# only the task bar entry until the user restores it, which shows the window
# normally with the focus in the first field; every other request opens it
# normally at its place. Ends with the program's exit code 0.
# Usage: startup_request.sh PROGRAM PROBE SHOW-COMMAND
source "$(dirname "$0")/lib.sh"
PROBE=$2 show=$3
start_wine
path=$(realpath "$1")
program="Z:${path//\//\\}"
start_app wine "$PROBE" start "$show" "$program"
wait_until 30 main_state || fail "no main window: $(cat "$WORK/app.log")"
MAIN=$(xdotool search --name "^${CAPTION}\$" | head -n 1)

case $show in
3) # SW_SHOWMAXIMIZED
    wait_state 20 '^state maximized visible enabled$'
    wait_until 20 has_focus "$MAIN" || fail "the maximized window did not get the focus"
    net_wm_state "$MAIN" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "the X window is not maximized"
    wait_state 20 '^control Edit "16" .* focus selection 0 2'
    ;;
7) # SW_SHOWMINNOACTIVE
    wait_state 20 '^state minimized visible enabled$'
    expect "active window" "$(line active)" none
    is_active "$MAIN" && fail "the minimized window took the focus"
    [ "$(map_state "$MAIN")" = IsViewable ] && fail "the minimized window is on the screen"
    # As a click on the task bar entry restores it.
    focus "$MAIN"
    wait_state 20 '^state normal visible enabled$'
    wait_state 20 '^outer 369 269 601 230$'
    wait_state 20 '^control Edit "16" .* focus selection 0 2'
    ;;
*)
    wait_state 20 '^state normal visible enabled$'
    expect "outer rectangle" "$(line outer)" "369 269 601 230"
    wait_until 20 has_focus "$MAIN" || fail "the window did not get the focus"
    wait_state 20 '^control Edit "16" .* focus selection 0 2'
    ;;
esac

close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed: show command $show"
