# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests of zelvano.exe under Wine: the private X display and
# window manager of tests/desktop/lib.sh, a private Wine prefix, and the
# probe that reads the program's windows from outside.
# shellcheck shell=bash

# Debian's Wine 8.0 comes without its preloader, so a library placed at random
# may take the address space Wine reserves, and now and then a start fails
# ("could not load kernel32.dll, status c0000135"): the tests run, Wine and
# all it starts, without address randomization.
if [ -z "${ZELVANO_FIXED_LAYOUT:-}" ]; then
    export ZELVANO_FIXED_LAYOUT=1
    exec setarch "$(uname -m)" -R "$0" "$@"
fi

# shellcheck source=tests/desktop/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/lib.sh"

export WINEPREFIX="$WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
FORM_CLASS=Zelvano.TForm

# Ends the prefix's Wine processes, which are not the test's children, before
# lib.sh removes the prefix with the rest.
cleanup_wine()
{
    wineserver -k 2>/dev/null || true
    cleanup
}
trap cleanup_wine EXIT

# start_wine [WIDTHxHEIGHT]: a display (1280x1024 unless given), a window
# manager and a fresh prefix (start_prefix).
start_wine()
{
    start_display "$@"
    start_wm
    start_prefix
}

# start_prefix: a fresh prefix in which the X window of a Windows window is
# that window's whole rectangle, frame and title bar drawn by Wine.
start_prefix()
{
    wine wineboot -i >"$WORK/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$WORK/wineboot.log")"
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 ||
        fail "the prefix takes no settings"
}

# set_dpi DPI: the prefix's screen resolution, for the programs started
# after.
set_dpi()
{
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        fail "the prefix takes no resolution"
}

# probe ARGS...: runs the window probe; its lines without Windows' line ends.
probe()
{
    wine "$PROBE" "$@" | tr -d '\r'
}

# main_state: what the probe reads of the main window, into STATE; labels'
# captions measured in the design font at EXTENT_DPI (96 unless set).
main_state()
{
    STATE=$(probe window "$FORM_CLASS" "${EXTENT_DPI:-96}") && [ -n "$STATE" ]
}

# line KEY: the first line of STATE that begins with KEY, without it.
line()
{
    sed -n "s/^$1 //p" <<<"$STATE" | head -n 1
}

# The controls' places in the probe's list: the windows' order, in which
# each label comes just before the field it names, the fields and the button
# in tab order.
# shellcheck disable=SC2034
{
    LABEL1=1 EDIT1=2 LABEL2=3 EDIT2=4 LABEL3=5 EDIT3=6 BUTTON1=7
}

# control INDEX: the line of the INDEX-th control, without a field's bound.
control()
{
    grep '^control ' <<<"$STATE" | sed -n "${1}p" | sed 's/ limit [0-9]*$//'
}

# limit INDEX: the bound of that field.
limit()
{
    grep '^control ' <<<"$STATE" | sed -n "${1}p" | sed -n 's/.* limit \([0-9]*\)$/\1/p'
}

# field_text INDEX: the text of that control as the probe reads it.
field_text()
{
    control "$1" | sed 's/^control [A-Za-z]* "\(.*\)" [-0-9]* [-0-9]* [-0-9]* [-0-9]*.*$/\1/'
}

# field_is INDEX TEXT: succeeds once that field holds TEXT.
field_is()
{
    main_state && [ "$(field_text "$1")" = "$2" ]
}

# bounds INDEX: left top width height of that control in the client area.
bounds()
{
    control "$1" | sed 's/^control [A-Za-z]* ".*" \([-0-9]*\) \([-0-9]*\) \([-0-9]*\) \([-0-9]*\).*$/\1 \2 \3 \4/'
}

# scale N: N pixels of the design as the form scales them, by SCALE_TO over
# SCALE_FROM (a label's text height now and as designed), rounded.
scale()
{
    echo $((($1 * SCALE_TO + SCALE_FROM / 2) / SCALE_FROM))
}

# scaled LEFT TOP WIDTH HEIGHT: the designed rectangle with its edges scaled.
scaled()
{
    local left top right bottom
    left=$(scale "$1") top=$(scale "$2") right=$(scale $(($1 + $3))) bottom=$(scale $(($2 + $4)))
    echo "$left $top $((right - left)) $((bottom - top))"
}

# start_exe PROGRAM: starts PROGRAM under Wine and waits until its main window
# is there and active; MAIN is then its X window, APP_PID Wine's process.
start_exe()
{
    start_app wine "$1"
    wait_for_main
}

# wait_for_main: waits until the main window is shown and active, with a
# control focused where it has controls, and its X window has the keyboard
# focus.
wait_for_main()
{
    wait_until 30 main_active || fail "no active main window: $STATE; $(cat "$WORK/app.log")"
    if grep -q '^control ' <<<"$STATE"; then
        wait_until 10 main_has_focus || fail "the active main window focuses no control: $STATE"
    fi
    MAIN=$(xdotool search --name "^${CAPTION}\$" | head -n 1)
    [ -n "$MAIN" ] || fail "no X window for the main window"
    wait_until 20 has_focus "$MAIN" || fail "the main window's X window did not get the keyboard focus"
}

# main_active: succeeds once the main window is the active one.
main_active()
{
    main_state && [ "$(line active)" = main ]
}

# main_has_focus: succeeds once the main window is active with a control
# focused.
main_has_focus()
{
    main_active && grep -q ' focus' <<<"$STATE"
}

# focused: prints the focused control's line.
focused()
{
    grep '^control .* focus' <<<"$STATE"
}

# click_control INDEX: clicks into the middle of that control, as placed now.
click_control()
{
    local origin x y w h
    main_state || fail "no main window"
    read -r _ _ origin_x origin_y <<<"$(line client | sed 's/ at / /')"
    origin="$origin_x $origin_y"
    read -r x y w h <<<"$(control "$1" | sed 's/^control [A-Za-z]* ".*" \([-0-9]*\) \([-0-9]*\) \([-0-9]*\) \([-0-9]*\).*$/\1 \2 \3 \4/')"
    xdotool mousemove --window "$MAIN" $((origin_x + x + w / 2)) $((origin_y + y + h / 2)) click 1
    : "$origin"
}

# wait_state SECONDS PATTERN: waits until a line of STATE matches the
# extended regular expression.
wait_state()
{
    local seconds=$1 pattern=$2
    wait_until "$seconds" state_matches "$pattern" || fail "never '$pattern' in: $STATE"
}

state_matches()
{
    main_state && grep -Eq -- "$1" <<<"$STATE"
}

# units TEXT: TEXT as the probe prints UTF-16 units.
units()
{
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -tx1 -v | tr -d ' \n' |
        sed 's/\(....\)/\1 /g; s/ $//' | tr a-f A-F
}

# box_shows TEXT KEY: box_opens TEXT, then dismisses the box with KEY.
box_shows()
{
    box_opens "$1"
    box_dismiss "$2"
}

# box_opens TEXT: waits for the error box captioned BOX_TITLE and checks
# that it shows TEXT with OK and the error icon while the main window is
# disabled, lies on the work area with OK in it, and has the keyboard focus;
# BOX is then what the probe reads of it.
box_opens()
{
    local text=$1 box units
    wait_until 20 box_or_end ||
        fail "no error box with the caption '$BOX_TITLE' for '${text:0:80}': $(probe box "$BOX_TITLE" 2>&1)"
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended instead of showing the box: $(cat "$WORK/app.log")"
    # Shown, so laid out: the probe finds the box while it is being made.
    wait_until 20 box_x_window || fail "no X window titled '$BOX_TITLE'"
    wait_until 20 has_focus "$box" || fail "the error box did not get the keyboard focus"
    # Once drawn, the picture is one of the system's, and the error one.
    wait_until 20 box_icon_drawn || fail "the box shows neither the error nor the warning icon: $(box_lines)"
    units=$(units "$text")
    box_text_is "$units" || fail "box text: got '$(box_line text | cut -c1-200)', expected '${units:0:200}'"
    expect "main window while the box is shown" "$(box_line owner)" disabled
    expect "buttons" "$(grep '^button ' <<<"$BOX")" 'button "OK"'
    expect "icon" "$(box_line icon)" error
    within "the box" "$(box_line outer)" "$(box_line work)"
    within "OK" "$(box_line buttonplace)" "$(box_line outer)"
}

# box_x_window: succeeds once the box has an X window, its id in box.
box_x_window()
{
    box=$(xdotool search --name "^${BOX_TITLE}\$" | head -n 1) && [ -n "$box" ]
}

# box_dismiss KEY: the key, after which the box must go and the main window
# have the keyboard focus again: until the X server sends it the keys, the
# next key may reach nobody.
box_dismiss()
{
    xdotool key "$1"
    wait_until 20 no_box || fail "the box stayed open after $1"
    wait_until 20 has_focus "$MAIN" || fail "the main window's X window did not get the keyboard focus back after $1"
}

# box_line KEY: the line of BOX that begins with KEY, without it.
box_line()
{
    sed -n "s/^$1 //p" <<<"$BOX" | head -n 1
}

# box_lines: BOX without its text, for a failure's message.
box_lines()
{
    grep -v '^text ' <<<"$BOX"
}

# within WHAT "LEFT TOP WIDTH HEIGHT" "LEFT TOP WIDTH HEIGHT": the first
# rectangle must lie in the second.
within()
{
    local l t w h L T W H
    read -r l t w h <<<"$2"
    read -r L T W H <<<"$3"
    if [ -z "$h" ] || [ -z "$H" ] || [ "$l" -lt "$L" ] || [ "$t" -lt "$T" ] ||
        [ $((l + w)) -gt $((L + W)) ] || [ $((t + h)) -gt $((T + H)) ]; then
        fail "$1 at '$2' is not within '$3'"
    fi
}

# box_state: what the probe reads of the box captioned BOX_TITLE, into BOX.
box_state()
{
    BOX=$(probe box "$BOX_TITLE") && [ -n "$BOX" ]
}

# box_or_end: succeeds once the box is shown or the program has ended.
box_or_end()
{
    box_state || ! kill -0 "$APP_PID" 2>/dev/null
}

box_text_is()
{
    box_state && [ "$(box_line text)" = "$1" ]
}

box_icon_drawn()
{
    box_state && grep -Eq '^icon (error|warning)$' <<<"$BOX"
}

# no_box: succeeds while no box captioned BOX_TITLE is shown.
no_box()
{
    ! wine "$PROBE" box "$BOX_TITLE" >/dev/null 2>&1
}

# bar_geometry: from STATE, the client area (CLIENT_W x CLIENT_H at ORIGIN_X
# ORIGIN_Y of the X window) and the scroll bars' thickness (V_BAR, H_BAR):
# the outer size less the client area and a frame as wide as the client
# area's left. A bar's arrow buttons are squares of its thickness.
bar_geometry()
{
    local outer_w outer_h
    read -r CLIENT_W CLIENT_H _ ORIGIN_X ORIGIN_Y <<<"$(line client)"
    read -r _ _ outer_w outer_h <<<"$(line outer)"
    V_BAR=$((outer_w - CLIENT_W - 2 * ORIGIN_X))
    H_BAR=$((outer_h - CLIENT_H - ORIGIN_Y - ORIGIN_X))
}

# on_vertical_bar Y / on_horizontal_bar X: a point of that bar, Y (X) pixels
# from its start, in the X window.
on_vertical_bar()
{
    echo "$((ORIGIN_X + CLIENT_W + V_BAR / 2)) $((ORIGIN_Y + $1))"
}
on_horizontal_bar()
{
    echo "$((ORIGIN_X + $1)) $((ORIGIN_Y + CLIENT_H + H_BAR / 2))"
}

# click_at X Y: a click at that point of the main X window.
click_at()
{
    xdotool mousemove --window "$MAIN" "$1" "$2" click 1
}

# drag X1 Y1 X2 Y2: the left button pressed at one point of the main X window
# and released at the other.
drag()
{
    xdotool mousemove --window "$MAIN" "$1" "$2" mousedown 1 mousemove --window "$MAIN" "$3" "$4" mouseup 1
}
