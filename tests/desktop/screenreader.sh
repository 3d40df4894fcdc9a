#!/usr/bin/env bash
# What a blind user hears: Orca reads the window as the keyboard goes
# through it, the results of a conversion, and the error box with its
# message, a very long one in short. Each step prints what Orca said; the
# checks look for the expected words in it, not for an exact sequence, since
# Orca cuts its own speech short when keys come fast. The program runs with
# GNOME's desktop theme, which brings up GTK as well.
# Usage: screenreader.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

# start_session_bus: a private session bus for Orca, the accessibility bus
# it brings up and the program. Stopping dbus-run-session would leave its
# bus behind; it ends the bus itself when its child ends, so only that child
# goes into PIDS.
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

# start_orca: Orca with settings of its own and no speech engine; every
# utterance still goes to its debug file as a "SPEECH OUTPUT:" line. The
# customization makes that file line-buffered, so that it can be read while
# Orca runs.
start_orca()
{
    local prefs="$WORK/orca"
    mkdir -p "$prefs"
    cat >"$prefs/user-settings.conf" <<'EOF'
{
    "general": {"speechServerFactory": "", "speechFactoryModules": [], "enableSound": false, "enableKeyEcho": false},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
EOF
    cat >"$prefs/orca-customizations.py" <<'EOF'
from orca import debug
debug.debugFile.reconfigure(line_buffering=True)
EOF
    ORCA_LOG="$WORK/orca.log"
    touch "$ORCA_LOG"
    MARK=0
    orca -u "$prefs" --debug-file "$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    PIDS+=("$ORCA_PID")
    expect_heard 20 "Screen reader on."
}

# speech: prints the utterances since the mark, one a line.
speech()
{
    tail -n +"$((MARK + 1))" "$ORCA_LOG" |
        sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\? *{.*$/\1/p"
}

# heard TEXT: succeeds if an utterance since the mark contains TEXT.
heard()
{
    speech | grep -qF -- "$1"
}

# expect_heard SECONDS TEXT...: waits until every TEXT was heard.
expect_heard()
{
    local seconds=$1 text
    shift
    for text in "$@"; do
        wait_until "$seconds" heard "$text" ||
            fail "Orca did not say '$text'; it said:
$(speech | sed 's/^/   /')
$(cat "$WORK/orca.out")"
    done
}

# quiet: waits until Orca has said nothing for half a second, so that what
# it says next belongs to the next step.
quiet()
{
    local before after
    for _ in $(seq 20); do
        before=$(wc -l <"$ORCA_LOG")
        sleep 0.5
        after=$(wc -l <"$ORCA_LOG")
        [ "$before" != "$after" ] || return 0
    done
}

# step NAME KEYS...: prints what Orca said in the step before, then presses
# the keys as a user does; the expect_heard calls that follow check what
# Orca says in return.
step()
{
    local name=$1
    shift
    quiet
    speech | sed 's/^/   /'
    MARK=$(wc -l <"$ORCA_LOG")
    echo "== $name"
    [ $# -eq 0 ] || xdotool key --delay 100 "$@"
}

# applications_of PID: prints, one a line, the child count of every
# application in the accessibility tree that belongs to the process.
applications_of()
{
    /usr/bin/python3 - "$1" <<'EOF'
import sys
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app.get_process_id() == int(sys.argv[1]):
        print(app.childCount)
EOF
}

start_display
start_wm
start_session_bus
start_orca

step "start"
start_zelvano env XDG_CURRENT_DESKTOP=GNOME "$program"
expect_heard 10 "$CAPTION" "Dezimal text" "16"
expect "applications of the program (their child counts)" "$(applications_of "$APP_PID" | xargs)" 1

# "16" is selected, so typing replaces it.
step "type 255, Tab to Hexadezimal" 2 5 5 Tab
expect_heard 10 "Hexadezimal text"
step "Tab to Binär" Tab
expect_heard 10 "Binär text"
step "Tab to the button" Tab
expect_heard 10 "dez - Zahl umwandeln push button"
step "Space on the button" space
expect_heard 10 "Hexadezimal 000FF, Binär 00000000000000000000000011111111"
step "Tab to Dezimal" Tab
expect_heard 10 "Dezimal text"
step "Tab to the hexadecimal result" Tab
expect_heard 10 "000FF" "Hexadezimal text"

step "Shift+Tab, type abc, Tab to the button" shift+Tab a b c Tab Tab Tab
expect_heard 10 "dez - Zahl umwandeln push button"
step "Space on the button" space
expect_heard 10 "alert zelvano" "'abc' ist kein gültiger Integerwert." "OK push button"
box=$(find_window 10 "$APP_PID" '^zelvano$') || fail "no error box"
step "Ctrl+C on OK" ctrl+c
sleep 0.3
expect "clipboard after Ctrl+C on OK" "$(timeout 5 xclip -o -selection clipboard)" \
    "'abc' ist kein gültiger Integerwert."
step "Enter on OK" Return
# Back in the main window on its button; under load Orca may leave out the
# window's caption and say only the control that has the focus.
expect_heard 10 "dez - Zahl umwandeln push button"
wait_until 10 sh -c "! xwininfo -id $box | grep -q IsViewable" || fail "the error box stayed open"

# A text far too long to be listened to, pasted into the decimal field: the
# box says its start, how much was left out, and the end of the message.
printf '%04999dx' 0 | xclip -selection clipboard >/dev/null 2>&1
step "Tab, paste 4999 digits and x, Tab to the button, Space" Tab ctrl+v Tab Tab Tab space
expect_heard 20 "'$(printf '%0399d' 0) … 4.533 weitere Zeichen … $(printf '%067d' 0)x' ist kein gültiger Integerwert."
step "Enter on OK" Return
expect_heard 10 "dez - Zahl umwandeln push button"

step "close"
# Orca takes its time to shut down, longer than the clean-up waits.
kill "$ORCA_PID"
wait_exit 10 "$ORCA_PID" || fail "Orca did not stop"
expect "Orca's exit code" "$EXIT_CODE" 0
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
