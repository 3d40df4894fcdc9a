# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-display tests: a private X server and window manager per
# test, bounded waits, and clean-up of everything the test started.
# shellcheck shell=bash

set -euo pipefail

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-desktop.XXXXXX")
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A desktop session's variables would steer Qt away from our own display.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME DBUS_SESSION_BUS_ADDRESS
export LANG=C.UTF-8 LC_ALL=C.UTF-8

PIDS=()

cleanup()
{
    local pid
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        pid=${PIDS[i]}
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${PIDS[@]}"; do
        # A process that ignores SIGTERM gets a second and then SIGKILL.
        for _ in $(seq 10); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails once SECONDS have passed.
wait_until()
{
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# start_display [WIDTHxHEIGHT]: starts Xvfb on a free display number, which the
# server picks itself, and exports DISPLAY.
start_display()
{
    local size=${1:-1280x1024}
    local number_file="$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" \
        >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    wait_until 10 test -s "$number_file" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    DISPLAY=":$(cat "$number_file")"
    export DISPLAY
    wait_until 10 xprop -root _XKB_RULES_NAMES || fail "display $DISPLAY does not answer"
    # The first key that xdotool sends moves the server's keyboard to the XTEST
    # device, and openbox (3.6) then drops and grabs all its key bindings
    # again: an Alt+F4 that comes meanwhile goes to the window instead. Moved
    # before any window manager runs, the keyboard stays there (no reset).
    xdotool key shift
}

# start_wm: starts openbox with its stock configuration and waits until it
# manages the screen.
start_wm()
{
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
    wait_until 20 wm_started || fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# wm_started: succeeds once openbox has ended its start-up. It names its
# check window first and gives that window the focus last; a window mapped
# in between may never be managed (seen under load: never framed, never
# active).
wm_started()
{
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/^.*window id # //p')
    [ -n "$check" ] && [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$((check))" ]
}

# start_app PROGRAM ARGS...: starts the program in the background; its pid
# goes to APP_PID, its output to $WORK/app.log.
start_app()
{
    "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    PIDS+=("$APP_PID")
}

# find_window SECONDS PID NAME-REGEX: prints the id of the first window of the
# process whose name matches, mapped or not.
find_window()
{
    local seconds=$1 pid=$2 name=$3
    local deadline=$((SECONDS + seconds)) id
    while :; do
        id=$(xdotool search --all --pid "$pid" --name "$name" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && echo "$id" && return 0
        # A program that has ended shows no window later.
        kill -0 "$pid" 2>/dev/null || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# map_state WINDOW: prints IsViewable, IsUnMapped or IsUnviewable.
map_state()
{
    xwininfo -id "$1" | sed -n 's/^ *Map State: *//p'
}

# frame_geometry WINDOW: prints "LEFT TOP WIDTH HEIGHT" of the window's frame,
# from its client area and the frame extents that the window manager reports.
frame_geometry()
{
    local info extents left right top bottom x y w h
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || extents=0,0,0,0
    IFS=, read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# net_wm_state WINDOW: prints the window's _NET_WM_STATE atoms, one a line.
net_wm_state()
{
    xprop -id "$1" _NET_WM_STATE | sed -n 's/.* = //p' | tr -d ' ' | tr , '\n'
}

# wait_exit SECONDS PID: waits for the process to end and sets EXIT_CODE;
# fails if it is still running after SECONDS.
wait_exit()
{
    local seconds=$1 pid=$2
    wait_until "$seconds" sh -c "! kill -0 $pid" || return 1
    EXIT_CODE=0
    wait "$pid" || EXIT_CODE=$?
}

# client_click WINDOW X Y: clicks at a point of the window's client area.
client_click()
{
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# copied KEYS...: presses the keys, which copy something, and prints what
# the clipboard then holds; nothing where they copied nothing. Another
# program's text goes onto the clipboard first, so the copy shows as its
# change.
copied()
{
    local marker
    marker="zelvano-test-clipboard-$RANDOM$RANDOM"
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_until 10 clipboard_is "$marker" || fail "xclip does not offer the clipboard"
    xdotool key "$@"
    wait_until 5 clipboard_is_not "$marker" || return 0
    timeout 5 xclip -o -selection clipboard
}

# clipboard_is TEXT: succeeds if the clipboard holds exactly TEXT.
clipboard_is()
{
    [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# clipboard_is_not TEXT: succeeds if the clipboard holds something else.
clipboard_is_not()
{
    ! clipboard_is "$1"
}

# field_text WINDOW X Y: prints the text of the field at that client point,
# read the way a user would copy it: click, select all, copy.
field_text()
{
    client_click "$1" "$2" "$3"
    copied ctrl+a ctrl+c
}

# The main window's caption; a room's test may start a program of its own instead.
CAPTION=${CAPTION:-'Zelvano  ;  Zahlentypen ineinander umwandeln'}
# Client-area points inside the controls, from the window's layout; the
# scripts that source this file use them.
# shellcheck disable=SC2034
{
    EDIT1_AT=(76 66)
    EDIT2_AT=(215 66)
    EDIT3_AT=(401 66)
    BUTTON1_AT=(90 117)
}

# start_zelvano PROGRAM ARGS...: starts the program and sets MAIN to its main
# window once that is mapped and active.
start_zelvano()
{
    start_app "$@"
    MAIN=$(find_window 20 "$APP_PID" "^${CAPTION}\$") || fail "no main window: $(cat "$WORK/app.log")"
    wait_until 20 has_focus "$MAIN" || fail "the main window did not get the keyboard focus"
}

# refused PROGRAM: how the program's line starts where it can open no window.
refused()
{
    echo "$(basename "$1"): Das Fenster kann nicht geöffnet werden"
}

# quoted TEXT: the text in German quotation marks, as the program quotes.
quoted()
{
    printf '„%s“' "$1"
}

# is_active WINDOW: succeeds if the window manager reports it as active.
is_active()
{
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# has_focus WINDOW: succeeds if the window is active and the X server sends
# it the keys; until both hold, a key may go elsewhere or to nobody.
has_focus()
{
    is_active "$1" && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# focus WINDOW: activates the window as a click on its task bar entry does,
# and waits until it has the keyboard focus.
focus()
{
    has_focus "$1" && return 0
    xdotool windowactivate "$1" >/dev/null 2>&1 || true
    wait_until 20 has_focus "$1" || fail "window $1 did not get the keyboard focus"
}

# expect WHAT ACTUAL EXPECTED
expect()
{
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

# property WINDOW NAME: prints the value of a text property without the quotes.
property()
{
    xprop -id "$1" "$2" | sed -n 's/^[^=]* = //p' | sed 's/^"\(.*\)"$/\1/'
}

# close_with_alt_f4 WINDOW: the window manager's close key, as a user presses
# it, once the window has the focus.
close_with_alt_f4()
{
    focus "$1"
    xdotool key alt+F4
}

# expect_exit_code PID CODE: the process must end within 20 s with CODE.
expect_exit_code()
{
    wait_exit 20 "$1" || fail "the program did not end;" \
        "its windows: $(xdotool search --all --pid "$1" 2>/dev/null | xargs);" \
        "active $(xdotool getactivewindow 2>&1), focus $(xdotool getwindowfocus 2>&1);" \
        "it wrote: $(cat "$WORK/app.log"); openbox wrote: $(cat "$WORK/openbox.log")"
    expect "exit code" "$EXIT_CODE" "$2"
}

# expect_frame WINDOW "LEFT TOP WIDTH HEIGHT": the window's frame must come
# to that, within 20 s; the window manager may tell the frame after the
# window is first active, and the program then sizes it.
expect_frame()
{
    wait_until 20 frame_is "$1" "$2" || expect "frame (left top width height)" "$(frame_geometry "$1")" "$2"
}

# frame_is WINDOW "LEFT TOP WIDTH HEIGHT": succeeds if the frame is that.
frame_is()
{
    [ "$(frame_geometry "$1")" = "$2" ]
}

# drawn WINDOW: succeeds once the window's client area shows more than a
# few colours, as the smoothed edges of a drawn text give it.
drawn()
{
    import -window "$1" "$WORK/drawn.png" && [ "$(identify -format %k "$WORK/drawn.png")" -gt 16 ]
}

# start_session_bus: a private session bus for the program, its accessibility
# bus and whatever reads them (Orca, a reader of the tree), at
# DBUS_SESSION_BUS_ADDRESS. dbus-run-session ends the bus itself when its
# child ends, so only that child goes into PIDS.
start_session_bus()
{
    # shellcheck disable=SC2016
    dbus-run-session -- sh -c 'echo $$ >"$1.pid" && echo "$DBUS_SESSION_BUS_ADDRESS" >"$1.tmp" &&
        mv "$1.tmp" "$1" && exec sleep 3600' sh "$WORK/bus" >"$WORK/bus.log" 2>&1 &
    wait_until 10 test -s "$WORK/bus" || fail "no session bus: $(cat "$WORK/bus.log")"
    PIDS+=("$(cat "$WORK/bus.pid")")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
