#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts on a display that is there but cannot serve a window: the program
# says why in one German line on stderr and ends with exit code 1, soon,
# whatever the display does, and leaves no core.
# Usage: display_fault.sh PROGRAM CASE
#   CASE  absent-screen   a screen that the X server does not have
#         silent-x        an X display socket that accepts and never answers
#         silent-x-tcp    the same over TCP
#         dropping-x-tcp  a TCP address that drops connection attempts
#         silent-wayland  a Wayland socket that accepts and never answers,
#                         and no X display
#         wayland-without-runtime-dir  WAYLAND_DISPLAY but no XDG_RUNTIME_DIR
#         scale-factor    QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS at which
#                         no usable window results (0, -1, far too small or
#                         large): the window, unscaled, and a line that the
#                         factor is left out
#         address-space   an address-space limit too small for a window
#         silent-bus      a session bus that accepts and never answers: the
#                         window, without the bus, and a line that says so
#         slow-bus        a session bus that answers every request 3 s late:
#                         the window, on the bus
#         server-killed   the X server ends while the window is open
#         frame-extents   a window manager that claims a frame of 2^31 pixels
#                         on each side
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$(realpath "$1") case=$2
prefix=$(refused "$program")
cd "$WORK" || exit

# silent_socket KIND: starts silent_socket.py KIND and sets NUMBER to the X
# display number that it listens on.
silent_socket()
{
    "$here/silent_socket.py" "$1" "$XDG_RUNTIME_DIR/zelvano-silent" >"$WORK/socket.out" 2>&1 &
    PIDS+=($!)
    wait_until 10 test -s "$WORK/socket.out" || fail "no silent socket"
    NUMBER=$(cat "$WORK/socket.out")
    [[ $NUMBER =~ ^[0-9]+$ ]] || fail "no silent socket: $NUMBER"
}

# expect_refusal EXPECTED-LINE COMMAND...: the program, without a Wayland
# display unless COMMAND names one, must end by itself with exit code 1 and
# exactly the line, well within four times its own bound of 5 s, so that a
# program that waits for ever fails in seconds.
expect_refusal()
{
    local line=$1 code=0
    shift
    timeout 20 env -u WAYLAND_DISPLAY "$@" >"$WORK/out" 2>"$WORK/err" || code=$?
    [ "$code" -ne 124 ] || fail "still running after 20 s: $(cat "$WORK/err")"
    [ "$code" -lt 128 ] || fail "ended by signal $((code - 128)): $(cat "$WORK/err")"
    expect "exit code" "$code" 1
    expect "stderr" "$(cat "$WORK/err")" "$line"
    expect "stdout" "$(cat "$WORK/out")" ""
    [ -z "$(find "$WORK" -maxdepth 1 -name 'core*')" ] || fail "a core was left"
}

case $case in
absent-screen)
    start_display
    number=${DISPLAY#:}
    for display in ":$number.5" "unix:$number.3"; do
        expect_refusal "$prefix: die X-Anzeige $(quoted "$display") ist nicht erreichbar." \
            DISPLAY="$display" "$program"
    done
    expect_refusal "$prefix: die X-Anzeige $(quoted ":$number.2") ist nicht erreichbar." \
        "$program" -display ":$number.2"
    ;;
silent-x)
    silent_socket x
    expect_refusal "$prefix: die X-Anzeige $(quoted ":$NUMBER") antwortet nicht." DISPLAY=":$NUMBER" "$program"
    ;;
silent-x-tcp | dropping-x-tcp)
    if [ "$case" = silent-x-tcp ]; then silent_socket x-tcp; else silent_socket x-drop; fi
    display=127.0.0.1:$NUMBER
    expect_refusal "$prefix: die X-Anzeige $(quoted "$display") antwortet nicht." DISPLAY="$display" "$program"
    ;;
silent-wayland)
    silent_socket wayland
    expect_refusal "$prefix: die Wayland-Anzeige $(quoted zelvano-silent) antwortet nicht." \
        -u DISPLAY WAYLAND_DISPLAY=zelvano-silent "$program"
    ;;
wayland-without-runtime-dir)
    expect_refusal "$prefix: DISPLAY ist nicht gesetzt; XDG_RUNTIME_DIR ist nicht gesetzt oder kein absoluter Pfad, und nur dort findet sich die Wayland-Anzeige $(quoted wayland-0)." \
        -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0 "$program"
    expect_refusal "$prefix: XDG_RUNTIME_DIR ist nicht gesetzt oder kein absoluter Pfad, und nur dort findet sich die Wayland-Anzeige $(quoted w)." \
        XDG_RUNTIME_DIR=relative WAYLAND_DISPLAY=w "$program" -platform wayland
    ;;
scale-factor)
    start_display
    start_wm
    name=$(basename "$program")
    range="ein Skalierungsfaktor muss eine Zahl von 0,5 bis 51,2 sein."
    for factor in 0 -1 1e-4 1e-3 1e4 1e10 QT_SCREEN_SCALE_FACTORS=1e10; do
        variable=QT_SCALE_FACTOR line="$name: QT_SCALE_FACTOR $(quoted "$factor") bleibt unbeachtet: $range"
        if [[ $factor == *=* ]]; then
            variable=${factor%%=*} factor=${factor#*=}
            line="$name: $variable: $(quoted "$factor") bleibt unbeachtet: ein Skalierungsfaktor, mit QT_SCALE_FACTOR malgenommen, darf höchstens 51,2 sein."
        fi
        start_zelvano env "$variable=$factor" "$program"
        expect_frame "$MAIN" "369 269 601 230"
        close_with_alt_f4 "$MAIN"
        expect_exit_code "$APP_PID" 0
        expect "stderr at $variable=$factor" "$(cat "$WORK/app.log")" "$line"
    done
    ;;
address-space)
    # Below some 75 MiB the dynamic loader itself refuses, before the program runs.
    start_display
    for limit in 80 88; do
        expect_refusal "$prefix: der Arbeitsspeicher reicht nicht (der Adressraum ist auf $limit MiB begrenzt)." \
            prlimit --as=$((limit << 20)) "$program"
    done
    ;;
silent-bus)
    start_display
    start_wm
    "$here/silent_socket.py" unix "$XDG_RUNTIME_DIR/silent-bus" >"$WORK/socket.out" 2>&1 &
    PIDS+=($!)
    wait_until 10 test -s "$WORK/socket.out" || fail "no silent socket"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/silent-bus" start_zelvano "$program"
    expect "Edit1" "$(field_text "$MAIN" "${EDIT1_AT[@]}")" 16
    close_with_alt_f4 "$MAIN"
    expect_exit_code "$APP_PID" 0
    expect "stderr" "$(cat "$WORK/app.log")" \
        "$(basename "$program"): Der Sitzungsbus (D-Bus) antwortet nicht; das Programm läuft ohne ihn, und Bildschirmleser erreichen es nicht."
    ;;
slow-bus)
    start_display
    start_wm
    start_session_bus
    bus=${DBUS_SESSION_BUS_ADDRESS#unix:path=}
    bus=${bus%%,*}
    "$here/delaying_proxy.py" "$bus" 3000 - "$XDG_RUNTIME_DIR/slow-bus" >"$WORK/proxy.out" 2>"$WORK/proxy.err" &
    proxy=$!
    PIDS+=("$proxy")
    wait_until 10 test -s "$WORK/proxy.out" || fail "no proxy: $(cat "$WORK/proxy.err")"
    start_app env DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/slow-bus" "$program"
    MAIN=$(find_window 170 "$APP_PID" "^${CAPTION}\$") || fail "no main window: $(cat "$WORK/app.log")"
    # on_bus: succeeds once the program has a connection of its own on the
    # bus; the bus sees the proxy as its peer.
    on_bus()
    {
        local name
        for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.ListNames | sed -n 's/^ *string "\(:.*\)"$/\1/p'); do
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
                grep -qx "   uint32 $proxy" && return 0
        done
        return 1
    }
    wait_until 60 on_bus || fail "the program is not on the bus: $(cat "$WORK/app.log")"
    expect "stderr" "$(cat "$WORK/app.log")" ""
    ;;
server-killed)
    start_display
    start_wm
    start_zelvano "$program"
    kill "${PIDS[0]}"
    expect_exit_code "$APP_PID" 1
    expect "stderr" "$(cat "$WORK/app.log")" \
        "$(basename "$program"): Die Verbindung zur X-Anzeige $(quoted "$DISPLAY") ist abgebrochen; das Programm endet."
    ;;
frame-extents)
    start_display
    xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_FRAME_EXTENTS
    start_app "$program"
    MAIN=$(find_window 20 "$APP_PID" "^${CAPTION}\$") || fail "no main window: $(cat "$WORK/app.log")"
    xprop -id "$MAIN" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 2147483648,2147483648,2147483648,2147483648
    xdotool windowmove "$MAIN" 10 10
    # Qt takes the X events in turn: the field's text comes after the move.
    expect "Edit1 after the move" "$(field_text "$MAIN" "${EDIT1_AT[@]}")" 16
    width=$(xwininfo -id "$MAIN" | sed -n 's/^ *Width: *//p')
    height=$(xwininfo -id "$MAIN" | sed -n 's/^ *Height: *//p')
    if [ "$width" -lt 1 ] || [ "$width" -gt 601 ] || [ "$height" -lt 1 ] || [ "$height" -gt 230 ]; then
        fail "client area ${width}x$height"
    fi
    expect "stderr" "$(cat "$WORK/app.log")" ""
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "passed: $case"
