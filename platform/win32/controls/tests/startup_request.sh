#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer's form started by another Windows program with a show request: a
# maximize request opens it maximized; minimized without activation leaves
# only the task bar entry until the user restores it, which shows the window
# normally with the focus in the first field; every other request opens it
# normally at its place. Ends with the program's exit code 0.
# Usage: startup_request.sh PROGRAM PROBE SHOW-COMMAND... (PROGRAM:
# control_form; the form started once with each command in turn)
source "$(dirname "$0")/form.sh"
PROBE=$2
start_wine
path=$(realpath "$1")
program="Z:${path//\//\\}"
shift 2

for show in "$@"; do
    start_app wine "$PROBE" start "$show" "$program"
    wait_until 30 main_state || fail "show command $show: no main window: $(cat "$WORK/app.log")"
    MAIN=$(xdotool search --name "^${CAPTION}\$" | head -n 1)

    case $show in
    3) # SW_SHOWMAXIMIZED
        wait_state 20 '^state maximized visible enabled$'
        wait_until 20 has_focus "$MAIN" || fail "the maximized window did not get the focus"
        net_wm_state "$MAIN" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "the X window is not maximized"
        wait_state 20 "$(entered_first)"
        ;;
    7) # SW_SHOWMINNOACTIVE
        wait_state 20 '^state minimized visible enabled$'
        expect "active window" "$(line active)" none
        is_active "$MAIN" && fail "the minimized window took the focus"
        [ "$(map_state "$MAIN")" = IsViewable ] && fail "the minimized window is on the screen"
        # As a click on the task bar entry restores it.
        focus "$MAIN"
        wait_state 20 '^state normal visible enabled$'
        wait_state 20 "^outer ${FORM_RECT[*]}\$"
        wait_state 20 "$(entered_first)"
        ;;
    *)
        wait_state 20 '^state normal visible enabled$'
        expect "outer rectangle, show command $show" "$(line outer)" "${FORM_RECT[*]}"
        wait_until 20 has_focus "$MAIN" || fail "show command $show: the window did not get the focus"
        wait_state 20 "$(entered_first)"
        ;;
    esac

    close_with_alt_f4 "$MAIN"
    expect_exit_code "$APP_PID" 0
    # The next start must not find this one's window.
    wait_until 20 sh -c "! xdotool search --name '^${CAPTION}\$' >/dev/null" ||
        fail "the window of show command $show stayed"
    echo "passed: show command $show"
done
