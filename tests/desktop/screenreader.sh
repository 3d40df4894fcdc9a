#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: Orca reads the window as the keyboard goes
# through it, the results of a conversion, and the error box with its
# message, a very long one in short. Each step ends with Orca's "read title"
# command, so that what Orca said in the step is known to be all it said;
# the steps through the window are checked utterance by utterance, those in
# the box for the words that matter. The program runs with GNOME's desktop
# theme, which brings up GTK as well.
# Usage: screenreader.sh PROGRAM [LOCALE [listen]]
#   LOCALE: C.UTF-8 (the default) or de_DE.UTF-8, in which Orca and the
#   accessibility roles speak German
#   listen: prints what Orca says in each step and checks nothing
source "$(dirname "$0")/lib.sh"
program=$1
export LANG=${2:-C.UTF-8} LC_ALL=${2:-C.UTF-8}
listen=${3:-}
# The words that Orca adds to what the window shows.
if [[ $LANG == de_* ]]; then
    text=Text selected=ausgewählt frame=Rahmen notification=Benachrichtigung push_button=Druckknopf alert=Alarm pasted="Zwischenablage|^eingefügt"
else
    text=text selected=selected frame=frame notification=notification push_button="push button" alert=alert pasted="Pasted|^pasted"
fi

# orca_started: succeeds once Orca has said its first words, in English or
# German.
orca_started()
{
    grep -qE "SPEECH OUTPUT: .(Screen reader on|Bildschirmleser an)\." "$ORCA_LOG"
}

# start_speech: speech-dispatcher of this test alone, with espeak-ng
# writing its sound to ALSA's null device; Orca reaches it at
# SPEECHD_ADDRESS.
start_speech()
{
    local conf="$WORK/speechd"
    mkdir -p "$conf/modules" "$WORK/speechd-log"
    cat >"$conf/speechd.conf" <<'EOF'
LogLevel 3
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$conf/modules/"
    SPEECHD_ADDRESS="unix_socket:$WORK/speechd.sock"
    export SPEECHD_ADDRESS
    # A pid file of its own too: speech-dispatcher refuses to start beside any other of the user's.
    speech-dispatcher -s -t 0 -C "$conf" -c unix_socket -S "$WORK/speechd.sock" -L "$WORK/speechd-log" \
        -P "$WORK/speechd.pid" \
        >"$WORK/speechd.out" 2>&1 &
    PIDS+=($!)
    wait_until 20 spd-say -w . || fail "speech-dispatcher did not start: $(cat "$WORK/speechd.out")"
}

# start_braille: a 40-cell braille display, brltty's virtual driver with
# braille_display.py at its other end, which writes each line shown to
# BRAILLE_LOG. Orca reaches brltty's BrlAPI at BRLAPI_HOST, numbered as the
# X display, so that no other test's brltty answers.
start_braille()
{
    BRAILLE_LOG="$WORK/braille.log"
    touch "$BRAILLE_LOG"
    BRAILLE_MARK=0
    /usr/bin/python3 "$(dirname "$0")/braille_display.py" "$WORK/braille.sock" "$BRAILLE_LOG" &
    PIDS+=($!)
    wait_until 10 test -S "$WORK/braille.sock" || fail "the braille display did not start"
    mkdir -p "$WORK/brltty"
    BRLAPI_HOST=":${DISPLAY#:}" BRLAPI_AUTH=none
    export BRLAPI_HOST BRLAPI_AUTH
    brltty -n -e -q -f /dev/null -F /dev/null -W "$WORK/brltty" -U "$WORK/brltty" -P "$WORK/brltty/pid" \
        -b vr -d "client:$WORK/braille.sock" -x no -s no -A "auth=none,host=$BRLAPI_HOST" \
        >"$WORK/brltty.out" 2>&1 &
    PIDS+=($!)
    wait_until 20 test -s "$BRAILLE_LOG" || fail "brltty did not start: $(cat "$WORK/brltty.out")"
}

# start_orca: Orca with settings of its own, speaking through
# speech-dispatcher and writing to the braille display; every utterance also
# goes to its debug file as a "SPEECH OUTPUT:" line. The customization makes
# that file line-buffered, so that it can be read while Orca runs. Orca does
# not start beside another Orca of the same user anywhere on the machine,
# and this test never ends one that it did not start.
start_orca()
{
    local prefs="$WORK/orca" others
    others=$(pgrep -u "$(id -u)" -x orca | xargs || true)
    [ -z "$others" ] ||
        fail "cannot run: another Orca of this user runs (pid $others), and Orca does not start beside it"
    mkdir -p "$prefs"
    cat >"$prefs/user-settings.conf" <<'EOF'
{
    "general": {"speechServerFactory": "orca.speechdispatcherfactory", "enableSpeech": true,
                "enableBraille": true, "enableSound": false, "enableKeyEcho": false},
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
    wait_until 20 orca_started || fail "Orca did not start: $(cat "$WORK/orca.out")"
}

# speech: prints the utterances since the mark, one a line.
speech()
{
    tail -n +"$((MARK + 1))" "$ORCA_LOG" |
        sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\? *{.*$/\1/p"
}

# braille: prints the lines that the braille display showed since the mark.
braille()
{
    tail -n +"$((BRAILLE_MARK + 1))" "$BRAILLE_LOG"
}

# shown LINE: succeeds if the braille display showed LINE since the mark.
shown()
{
    braille | grep -xF -- "$1" >/dev/null
}

# expect_shown LINE...: checks that the braille display showed each LINE,
# exactly, in the step, and never an empty line.
expect_shown()
{
    local line
    [ -z "$listen" ] || return 0
    for line in "$@"; do
        wait_until 10 shown "$line" || fail "the braille display did not show '$line'; it showed:
$(braille | sed 's/^/   /')"
    done
    ! braille | grep -x '' >/dev/null || fail "the braille display went blank; it showed:
$(braille | sed 's/^/   /')"
}

# languages_of PID: prints the application's locale, then each field's name
# and the language of its text, as assistive tools read them over AT-SPI.
languages_of()
{
    /usr/bin/python3 - "$1" <<'EOF'
import sys
import pyatspi
from gi.repository import Gio, GLib
def call(bus, name, path, interface, method, args=None):
    return bus.call_sync(name, path, interface, method, args, None, 0, 5000).unpack()
def fields(node):
    for child in node:
        if child.getRole() == pyatspi.ROLE_TEXT:
            yield child
        yield from fields(child)
pid = int(sys.argv[1])
# pyatspi (2.46) does not implement the application's locale; AT-SPI's own call does.
session = Gio.bus_get_sync(Gio.BusType.SESSION)
address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
root = "/org/a11y/atspi/accessible/root"
for name, _ in call(bus, "org.a11y.atspi.Registry", root, "org.a11y.atspi.Accessible", "GetChildren")[0]:
    owner = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                 "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0]
    if owner == pid:
        # 0: the locale of messages
        print("application", call(bus, name, root, "org.a11y.atspi.Application", "GetLocale",
                                  GLib.Variant("(u)", (0,)))[0])
for app in pyatspi.Registry.getDesktop(0):
    if app.get_process_id() == pid:
        for field in fields(app):
            print(field.name, *field.queryText().getAttributeRun(0, False)[0])
EOF
}

# heard TEXT: succeeds if an utterance since the mark contains TEXT.
heard()
{
    speech | grep -F -- "$1" >/dev/null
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

# step NAME KEYS...: starts a step and presses the keys as a user does;
# when listening, prints first what Orca said in the step before.
step()
{
    [ -z "$listen" ] || { speech | sed 's/^/   /' && braille | sed 's/^/   braille: /'; }
    MARK=$(wc -l <"$ORCA_LOG")
    BRAILLE_MARK=$(wc -l <"$BRAILLE_LOG")
    echo "== $1"
    shift
    [ $# -eq 0 ] || xdotool key --delay 100 "$@"
}

# heard_line TEXT: succeeds if an utterance since the mark is TEXT.
heard_line()
{
    speech | grep -xF -- "$1" >/dev/null
}

# said TITLE: prints what Orca said since the mark up to its reading of the
# title at the end of the step.
said()
{
    speech | awk -v title="$1" '$0 == title { exit } { print }'
}

# settle TITLE: has Orca read the window's title and waits until it has
# said it, which it does once it has said all that came before.
settle()
{
    xdotool key Insert+KP_Enter
    wait_until 10 heard_line "$1" || [ -n "$listen" ] || fail "Orca did not read the title '$1'; it said:
$(speech | sed 's/^/   /')"
}

# expect_said TITLE UTTERANCE...: waits until Orca has said the last of the
# utterances, has it read the window's title, TITLE, and then checks that
# the utterances were all it said in the step, in that order.
expect_said()
{
    local title=$1 wait=10
    shift
    [ -z "$listen" ] || wait=4
    if [ $# -gt 0 ]; then
        wait_until "$wait" heard_line "${*: -1}" || [ -n "$listen" ] ||
            fail "Orca did not say '${*: -1}'; it said:
$(speech | sed 's/^/   /')"
    fi
    settle "$title"
    local expected actual
    expected=$(printf '%s\n' "$@")
    actual=$(said "$title")
    [ -z "$listen" ] || return 0
    [ "$actual" = "$expected" ] || fail "Orca said:
   ${actual//$'\n'/$'\n'   }
expected:
   ${expected//$'\n'/$'\n'   }"
    echo "   ${actual//$'\n'/$'\n'   }"
}

# clipboard_is TEXT: succeeds if the clipboard holds TEXT.
clipboard_is()
{
    [ "$(timeout 5 xclip -o -selection clipboard)" = "$1" ]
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
start_speech
start_braille
start_orca

binary255=00000000000000000000000011111111
step "start"
start_zelvano env XDG_CURRENT_DESKTOP=GNOME "$program"
[ -n "$listen" ] ||
    expect "applications of the program (their child counts)" "$(applications_of "$APP_PID" | xargs)" 1
expect_said "$CAPTION" "$CAPTION $frame." "Dezimal $text." "16 $selected."
expect_shown "Dezimal 16 \$l"
# German in any session, where a screen reader picks its voice: the
# application's locale, and the language of each field's text.
[ -n "$listen" ] || expect "the program's languages" "$(languages_of "$APP_PID")" "application de_DE
Dezimal language:de
Hexadezimal language:de
Binär language:de"

# "16" is selected, so typing replaces it, which Orca reports in its own way.
step "type 255" 2 5 5
settle "$CAPTION"
step "Tab to Hexadezimal" Tab
expect_said "$CAPTION" "Hexadezimal $text." "Edit2 $selected."
expect_shown "Hexadezimal Edit2 \$l"
step "Tab to Binär" Tab
expect_said "$CAPTION" "Binär $text." "Edit3 $selected."
expect_shown "Binär Edit3 \$l"
step "Tab to the button" Tab
expect_said "$CAPTION" "dez - Zahl umwandeln $push_button."
expect_shown "dez - Zahl umwandeln $push_button"
# The results as they are spoken, on the 40 cells of the display.
step "Space on the button" space
expect_said "$CAPTION" "$notification." "Hexadezimal 000FF, Binär $binary255."
expect_shown "Hexadezimal 000FF, Binär ${binary255:0:15}"
step "Tab to Dezimal" Tab
expect_said "$CAPTION" "Dezimal $text." "255 $selected."
expect_shown "Dezimal 255 \$l"
step "Tab to Hexadezimal" Tab
expect_said "$CAPTION" "Hexadezimal $text." "000FF $selected."
expect_shown "Hexadezimal 000FF \$l"
step "Tab to Binär" Tab
expect_said "$CAPTION" "Binär $text." "$binary255 $selected."
expect_shown "Binär $binary255 \$"
step "Tab to the button" Tab
expect_said "$CAPTION" "dez - Zahl umwandeln $push_button."
step "Shift+Tab to Binär" shift+Tab
expect_said "$CAPTION" "Binär $text." "$binary255 $selected."
step "where am I" KP_Enter
# Pressed again within Orca's double-click time, the title key would ask for the status bar.
xdotool key Escape
expect_said "$CAPTION" "Binär $text." "$binary255 $selected."
expect_shown "Binär $binary255 \$"
# The menu opens on its first item, which has its name alone (Qt's texts
# are German in any session), and nothing comes after it, as the window's
# title would when a menu closes; the title still reads while it is open.
# Closed, the menu gives the field back.
for key in shift+F10 Menu; do
    step "$key" "$key"
    expect_said "$CAPTION" "Ausschneiden."
    expect_shown "Ausschneiden"
    step "Escape" Escape
    expect_said "$CAPTION" "Binär $text." "$binary255 $selected."
done

step "Shift+Tab twice, type abc, Tab three times to the button" shift+Tab shift+Tab a b c Tab Tab Tab
expect_heard 10 "dez - Zahl umwandeln $push_button"
step "Space on the button" space
expect_heard 10 "$alert zelvano" "'abc' ist kein gültiger Integerwert." "OK $push_button"
expect_shown "zelvano $alert" "OK $push_button"
box=$(find_window 10 "$APP_PID" '^zelvano$') || fail "no error box"
step "Ctrl+C on OK" ctrl+c
wait_until 5 clipboard_is "'abc' ist kein gültiger Integerwert." ||
    fail "clipboard after Ctrl+C on OK: '$(timeout 5 xclip -o -selection clipboard)'"
step "Enter on OK" Return
# Back in the main window on its button; under load Orca may leave out the
# window's caption and say only the control that has the focus.
expect_heard 10 "dez - Zahl umwandeln $push_button"
wait_until 10 sh -c "! xwininfo -id $box | grep -q IsViewable" || fail "the error box stayed open"

# A text far too long to be listened to, pasted into the decimal field: the
# box says its start, how much was left out, and the end of the message.
printf '%04999dx' 0 | xclip -selection clipboard >/dev/null 2>&1
# Pasted before xclip owns the clipboard, the field would get the last text.
wait_until 10 clipboard_is "$(printf '%04999dx' 0)" || fail "xclip does not offer the clipboard"
step "Tab, paste 4999 digits and x, Tab to the button, Space" Tab ctrl+v Tab Tab Tab space
expect_heard 20 "'$(printf '%0399d' 0) … 4.533 weitere Zeichen … $(printf '%067d' 0)x' ist kein gültiger Integerwert."
step "Enter on OK" Return
expect_heard 10 "dez - Zahl umwandeln $push_button"

# A paste past the field's bound is refused with a box, and nothing is said
# or shown to have been pasted: over a short text twice, then over a long
# one that is all selected.
# refuse_paste ATTEMPT MESSAGE [copy]: Ctrl+V, the box with MESSAGE (and
# Ctrl+C in it copying MESSAGE), Enter.
refuse_paste()
{
    step "Ctrl+V ($1)" ctrl+v
    expect_heard 20 "$alert zelvano" "$2"
    expect_shown "zelvano $alert"
    local from=$MARK braille_from=$BRAILLE_MARK
    [ "${3:-}" != copy ] || expect "Ctrl+C in the box" "$(copied ctrl+c)" "$2"
    step "Enter on the box ($1)" Return
    expect_heard 10 "Dezimal $text"
    MARK=$from BRAILLE_MARK=$braille_from
    ! { speech && braille; } | grep -E "$pasted" || fail "Orca said that the refused text was pasted:
$({ speech && braille; } | sed 's/^/   /')"
}
# long_clipboard CHARACTER COUNT: the clipboard holds COUNT of CHARACTER.
long_clipboard()
{
    head -c "$2" /dev/zero | tr '\0' "$1" | xclip -selection clipboard >/dev/null 2>&1
    wait_until 10 clipboard_is "$(head -c "$2" /dev/zero | tr '\0' "$1")" || fail "xclip does not offer the clipboard"
}
long_clipboard 7 40000
step "Shift+Tab three times to Dezimal, type 1" shift+Tab shift+Tab shift+Tab 1
expect_heard 20 "Dezimal $text"
for attempt in 1 2; do
    refuse_paste "$attempt" "Der Text wird nicht eingefügt: Er ist 40.000 Zeichen lang, mit dem Text im Feld wären es 40.001, das Feld fasst höchstens 32.767 Zeichen."
done
long_clipboard 3 30000
step "Ctrl+A, Ctrl+V of 30,000 characters, Tab, Shift+Tab" ctrl+a ctrl+v Tab shift+Tab
expect_heard 20 "Hexadezimal $text" "Dezimal $text"
long_clipboard 7 40000
refuse_paste "over 30,000 selected characters" "Der Text wird nicht eingefügt: Er ist 40.000 Zeichen lang, das Feld fasst höchstens 32.767 Zeichen." copy

step "close"
[ -z "${KEEP_LOGS:-}" ] || cp "$ORCA_LOG" "$BRAILLE_LOG" "$KEEP_LOGS"
# Orca takes its time to shut down, longer than the clean-up waits. Its own
# guard ends a shutdown that hangs after 10 s with exit code 50; a bound of
# ours as short would race that guard and fail a slow but clean shutdown.
kill "$ORCA_PID"
wait_exit 30 "$ORCA_PID" || fail "Orca did not stop: $(tail -n 20 "$ORCA_LOG")"
expect "Orca's exit code" "$EXIT_CODE" 0
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
