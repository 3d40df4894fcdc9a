#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Screen reader latency beside GTK 3: Zelvano and a GTK 3 window of the same
# three labelled entries and a button (gtk_peer.py) run side by side under
# one Orca on a private Xvfb with openbox; rounds alternate between them.
# Each figure is the time from the key (just before xdotool sends it) to the
# first utterance Orca hands its speech layer, for Tab into a field and for
# Space on the button with a text that is no number (the error box). Prints
# the medians and the first utterance of each kind.
#
# With ZELVANO_BENCH_TRACE=FILE, FILE gets the keys and utterances in time
# order and FILE.bus every message on the accessibility bus, with its time.
#
# Only one Orca may run per user; run it as
#   flock /tmp/zelvano-orca.lock bench/screenreader/run.sh BUILD-DIR [ROUNDS]
# or ZELVANO=PROGRAM in place of BUILD-DIR's program.
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD-DIR [ROUNDS]}" && pwd)
rounds=${2:-10}
zelvano=${ZELVANO:-$build/app/zelvano}
peer="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/gtk_peer.py"
[ -x "$zelvano" ] || {
    echo "build $build first" >&2
    exit 2
}
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "run.sh: another Orca of this user runs (pid $(pgrep -u "$(id -u)" -x orca | xargs)), and Orca" \
        "refuses to start beside it; run under flock /tmp/zelvano-orca.lock" >&2
    exit 2
fi

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/desktop/lib.sh"

# start_orca: Orca without a speech engine and without its debug file, which
# would slow it; each utterance goes with its time to $SPOKEN.
start_orca()
{
    local prefs="$WORK/orca"
    mkdir -p "$prefs"
    cat >"$prefs/user-settings.conf" <<'CONF'
{
    "general": {"speechServerFactory": "", "speechFactoryModules": [], "enableSound": false,
                "enableKeyEcho": false},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
CONF
    cat >"$prefs/orca-customizations.py" <<'PY'
import os
import time
from orca import speech
_spoken = open(os.environ["ZELVANO_SPOKEN"], "a", buffering=1)
_speak = speech._speak
def _timed(text, acss, interrupt):
    _spoken.write("%.6f %s\n" % (time.time(), text))
    _speak(text, acss, interrupt)
speech._speak = _timed
PY
    SPOKEN="$WORK/spoken"
    touch "$SPOKEN"
    ZELVANO_SPOKEN=$SPOKEN orca -u "$prefs" >"$WORK/orca.out" 2>&1 &
    PIDS+=($!)
    wait_until 20 grep -qE " (Screen reader on|Bildschirmleser an)" "$SPOKEN" ||
        fail "Orca did not start: $(cat "$WORK/orca.out")"
}

# quiet: waits until Orca has said nothing for 400 ms.
quiet()
{
    local before after
    after=$(stat -c %s "$SPOKEN")
    while :; do
        before=$after
        sleep 0.4
        after=$(stat -c %s "$SPOKEN")
        [ "$before" != "$after" ] || return 0
    done
}

# said_after LINES: succeeds once Orca has said more than LINES utterances.
said_after()
{
    [ "$(wc -l <"$SPOKEN")" -gt "$1" ]
}

# timed NAME KEY WORD: presses the key once Orca is quiet and appends to
# $WORK/NAME the milliseconds to the first utterance after it and that
# utterance, and to $WORK/NAME.word those to the first utterance that starts
# with WORD (the field's label, or the box's role), if Orca said it before
# falling quiet.
timed()
{
    local name=$1 key=$2 word=$3 mark start
    quiet
    mark=$(wc -l <"$SPOKEN")
    start=$EPOCHREALTIME
    echo "$start key $key" >>"$WORK/keys"
    xdotool key "$key"
    wait_until 10 said_after "$mark" || fail "$name: Orca said nothing after $key"
    quiet
    tail -n +"$((mark + 1))" "$SPOKEN" | awk -v start="$start" -v word="$word" -v first="$WORK/$name" \
        -v named="$WORK/$name.word" '{
            time = $1; sub(/^[^ ]* /, "")
            if (NR == 1) printf "%.1f %s\n", (time - start) * 1000, $0 >>first
            if (index($0, word) == 1) { printf "%.1f %s\n", (time - start) * 1000, $0 >>named; exit }
        }'
}

# keys KEY...: presses the keys, each once Orca is quiet.
keys()
{
    local key
    for key in "$@"; do
        quiet
        xdotool key "$key"
    done
}

# focus_heard WINDOW TITLE: activates the window and waits until Orca has
# said its title and then nothing more for a while.
focus_heard()
{
    local mark
    quiet
    mark=$(wc -l <"$SPOKEN")
    focus "$1"
    wait_until 10 heard_after "$mark" "$2" || fail "Orca did not say '$2' for window $1; it said last: $(tail -n 6 "$SPOKEN")"
    quiet
}

# heard_after LINES TEXT: succeeds once an utterance after the first LINES
# starts with TEXT.
heard_after()
{
    tail -n +"$(($1 + 1))" "$SPOKEN" | cut -d' ' -f2- | awk -v text="$2" 'index($0, text) == 1 { found = 1 } END { exit !found }'
}

# round WINDOW TITLE NAME: from Dezimal, Tab into each field and round to Dezimal
# again, then the error box for "abc", closed with Enter.
round()
{
    focus_heard "$1" "$2"
    timed "$3.tab" Tab Hexadezimal
    timed "$3.tab" Tab Binär
    keys Tab
    timed "$3.tab" Tab Dezimal
    keys a b c Tab Tab Tab
    timed "$3.box" space alert
    keys Return
    keys Tab
    quiet
}

# median FILE: the median of the first column.
median()
{
    sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_display
start_wm
start_session_bus
start_orca
if [ -n "${ZELVANO_BENCH_TRACE:-}" ]; then
    # Every message on the accessibility bus, with its time.
    bus=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus org.a11y.Bus.GetAddress | xargs)
    dbus-monitor --address "$bus" --profile >"$ZELVANO_BENCH_TRACE.bus" 2>&1 &
    PIDS+=($!)
fi
start_zelvano env XDG_CURRENT_DESKTOP=GNOME "$zelvano"
zelvano_window=$MAIN
"$peer" GTK-Vergleich >"$WORK/peer.log" 2>&1 &
PIDS+=($!)
peer_window=$(find_window 20 $! '^GTK-Vergleich$') || fail "no GTK window: $(cat "$WORK/peer.log")"
wait_until 20 has_focus "$peer_window" || fail "the GTK window did not get the focus"
names=(zelvano gtk)
windows=("$zelvano_window" "$peer_window")
titles=("$CAPTION" GTK-Vergleich)
# All start in Dezimal.
for _ in $(seq "$rounds"); do
    for i in "${!names[@]}"; do
        round "${windows[i]}" "${titles[i]}" "${names[i]}"
    done
done
[ -z "${ZELVANO_BENCH_TRACE:-}" ] || sort -n "$SPOKEN" "$WORK/keys" >"$ZELVANO_BENCH_TRACE"
echo "medians, key to the first utterance (to the field's label, to the box's role):"
printf '%-8s %24s %24s\n' "" "Tab into a field" "error box"
for name in "${names[@]}"; do
    printf '%-8s %10s ms (%6s ms) %10s ms (%6s ms)\n' "$name" "$(median "$WORK/$name.tab")" \
        "$(median "$WORK/$name.tab.word")" "$(median "$WORK/$name.box")" "$(median "$WORK/$name.box.word")"
done
echo "rounds: $rounds ($((rounds * 3)) Tabs, $rounds boxes each); first utterances:"
for name in "${names[@]}"; do
    for kind in tab box; do
        printf '  %s %s: %s\n' "$name" "$kind" "$(cut -d' ' -f2- "$WORK/$name.$kind" | sort | uniq -c | xargs)"
    done
done
