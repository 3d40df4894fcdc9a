#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland session without X: a private headless weston, no
# DISPLAY, no QT_QPA_PLATFORM, no Xwayland.
# Usage: wayland.sh start-and-end PROGRAM
#          the program comes up natively, with its application id, title and
#          a drawn window; SIGTERM ends it by that signal and the
#          compositor's end with exit code 1, neither with a core
#        wayland.sh qtest TEST-PROGRAM [ARGS...]
#          runs a QtTest program on the wayland platform
source "$(dirname "$0")/lib.sh"
mode=$1
shift
unset DISPLAY

# start_weston: starts headless weston on a socket of its own, its protocol
# log in $WESTON_LOG, and exports WAYLAND_DISPLAY.
start_weston()
{
    WESTON_LOG=$WORK/weston.log
    weston --backend=headless-backend.so --socket=zelvano-test --idle-time=0 \
        --debug --logger-scopes=log,proto --log="$WESTON_LOG" >"$WORK/weston.out" 2>&1 &
    PIDS+=($!)
    wait_until 10 test -S "$XDG_RUNTIME_DIR/zelvano-test" ||
        fail "weston did not start: $(cat "$WORK/weston.out" "$WESTON_LOG" 2>/dev/null)"
    export WAYLAND_DISPLAY=zelvano-test
}

# logged PATTERN: succeeds once weston has logged a line matching the
# extended regular expression, after line LOG_FROM.
LOG_FROM=0
logged()
{
    tail -n +$((LOG_FROM + 1)) "$WESTON_LOG" | grep -Eq -- "$1"
}

# expect_no_core: a crash would have left a core file in the program's
# working folder.
expect_no_core()
{
    local cores
    cores=$(find "$WORK" -maxdepth 1 -name 'core*' | head -n 1)
    [ -z "$cores" ] || fail "core file $cores"
}

# start_natively: starts the program and waits until weston has seen its
# toplevel window with the program's application id and caption and a
# first picture of it.
start_natively()
{
    start_app "$program"
    wait_until 20 logged 'xdg_toplevel@[0-9]+\.set_app_id\("de\.zelvano\.Zelvano"\)' ||
        fail "no toplevel with the application id: $(cat "$WORK/app.log")"
    # Qt may send the title in a later batch than the application id.
    wait_until 10 logged "xdg_toplevel@[0-9]+\\.set_title\\(\"${CAPTION}\"\\)" ||
        fail "toplevel without the caption"
    wait_until 10 logged 'wl_surface@[0-9]+\.attach\(wl_buffer@' || fail "the window was never drawn"
}

case $mode in
start-and-end)
    program=$(realpath "$1")
    cd "$WORK" || exit
    ulimit -c unlimited
    start_weston

    start_natively
    kill -TERM "$APP_PID"
    wait_exit 10 "$APP_PID" || fail "the program did not end on SIGTERM"
    # Killed by the signal, as the shell reports it: 128 + 15.
    expect "exit status after SIGTERM" "$EXIT_CODE" 143
    expect_no_core

    LOG_FROM=$(wc -l <"$WESTON_LOG")
    start_natively
    kill -TERM "${PIDS[0]}"
    expect_exit_code "$APP_PID" 1
    expect "stderr after the compositor's end" "$(cat "$WORK/app.log")" \
        "$(basename "$program"): Die Verbindung zur Wayland-Anzeige $(quoted zelvano-test) ist abgebrochen; das Programm endet."
    expect_no_core
    echo "passed"
    ;;
qtest)
    start_weston
    "$@" -platform wayland
    ;;
*)
    fail "unknown mode: $mode"
    ;;
esac
