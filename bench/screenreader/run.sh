#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Screen reader latency beside GTK 3: Zelvano and a GTK 3 window of the same
# three labelled entries and a button (gtk_peer.py) run side by side under
# one Orca on a private Xvfb with openbox, in the same desktop session (GNOME
# named as the desktop for both). Each figure is the time from the key (just
# before xdotool sends it) to the first utterance Orca hands its speech layer,
# for Tab into a field and for Space on the button with a text that is no
# number (the error box). Prints the medians, the median of the rounds' ratios
# of zelvano to GTK, the first utterance of each kind and the load average
# before and after.
#
# Fair to both: each round has a turn of each program, and the rounds
# alternate which goes first. A first round of both is not counted: Orca and
# its AT-SPI library meet every object for the first time in it.
#
# With ZELVANO_BENCH_TRACE=FILE, FILE gets the keys and utterances in time
# order and FILE.bus every message on the accessibility bus, with its time.
# The monitor slows every message on the bus, and Orca reaches zelvano through
# the bus but GTK on a connection of its own, so a traced run's figures are
# not comparable with GTK's.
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
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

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
# $WORK/NAME the round, the milliseconds to the first utterance after the key
# and that utterance, and to $WORK/NAME.word the round and the milliseconds to
# the first utterance that starts with WORD (the field's label, or the box's
# role), if Orca said it before falling quiet.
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
        -v named="$WORK/$name.word" -v round="$ROUND" '{
            time = $1; sub(/^[^ ]* /, "")
            if (NR == 1) printf "%d %.1f %s\n", round, (time - start) * 1000, $0 >>first
            if (index($0, word) == 1) { printf "%d %.1f\n", round, (time - start) * 1000 >>named; exit }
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

# turn WINDOW TITLE NAME OTHER OTHER-TITLE: from Dezimal, Tab into each field
# and round to Dezimal again, then the error box for "abc", closed with Enter.
# Each turn starts as the user comes from the other program: where the window
# has the focus still, from the turn before, the other window gets it first.
turn()
{
    ! has_focus "$1" || focus_heard "$4" "$5"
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

# median FILE [DIGITS]: the median of the second column, with DIGITS
# decimals (one by default).
median()
{
    cut -d' ' -f2 "$1" | sort -n | awk -v format="%.${2:-1}f" '
        { v[NR] = $1 }
        END { if (NR) printf format, NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# round_medians FILE: "ROUND MEDIAN" of each round in FILE, in join's order.
round_medians()
{
    sort -k1,1 -k2,2n "$1" | awk '
        function flush() { if (n) printf "%s %.3f\n", r, n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2; n = 0 }
        $1 != r { flush(); r = $1 }
        { v[++n] = $2 }
        END { flush() }'
}

# ratio A B: the median over the rounds of A's round median over B's, where
# both have one.
ratio()
{
    join <(round_medians "$1") <(round_medians "$2") | awk '{ print $1, $2 / $3 }' >"$WORK/ratios"
    median "$WORK/ratios" 2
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
env XDG_CURRENT_DESKTOP=GNOME "$peer" GTK-Vergleich >"$WORK/peer.log" 2>&1 &
PIDS+=($!)
peer_window=$(find_window 20 $! '^GTK-Vergleich$') || fail "no GTK window: $(cat "$WORK/peer.log")"
wait_until 20 has_focus "$peer_window" || fail "the GTK window did not get the focus"
names=(zelvano gtk)
windows=("$zelvano_window" "$peer_window")
titles=("$CAPTION" GTK-Vergleich)
# All start in Dezimal. Round 0 is the first round, not counted.
for ROUND in $(seq 0 "$rounds"); do
    order=(0 1)
    [ $((ROUND % 2)) -eq 0 ] || order=(1 0)
    for i in "${order[@]}"; do
        name=${names[i]}
        [ "$ROUND" -gt 0 ] || name=first-$name
        turn "${windows[i]}" "${titles[i]}" "$name" "${windows[1 - i]}" "${titles[1 - i]}"
    done
done
[ -z "${ZELVANO_BENCH_TRACE:-}" ] || sort -n "$SPOKEN" "$WORK/keys" >"$ZELVANO_BENCH_TRACE"
echo "medians, key to the first utterance (to the field's label, to the box's role):"
printf '%-8s %24s %24s\n' "" "Tab into a field" "error box"
for name in "${names[@]}"; do
    printf '%-8s %10s ms (%6s ms) %10s ms (%6s ms)\n' "$name" "$(median "$WORK/$name.tab")" \
        "$(median "$WORK/$name.tab.word")" "$(median "$WORK/$name.box")" "$(median "$WORK/$name.box.word")"
done
echo "median of the rounds' ratios, zelvano to GTK: Tab to the field's label" \
    "$(ratio "$WORK/zelvano.tab.word" "$WORK/gtk.tab.word"), box $(ratio "$WORK/zelvano.box" "$WORK/gtk.box")"
echo "the first round, not counted: zelvano Tab $(median "$WORK/first-zelvano.tab") ms, box" \
    "$(median "$WORK/first-zelvano.box") ms; GTK Tab to the label $(median "$WORK/first-gtk.tab.word") ms, box" \
    "$(median "$WORK/first-gtk.box") ms"
echo "rounds: $rounds ($((rounds * 3)) Tabs, $rounds boxes each) after a first one of each not counted;" \
    "first utterances:"
for name in "${names[@]}"; do
    for kind in tab box; do
        printf '  %s %s: %s\n' "$name" "$kind" "$(cut -d' ' -f3- "$WORK/$name.$kind" | sort | uniq -c | xargs)"
    done
    printf '  %s Tabs that never said the label: %d\n' "$name" \
        "$(($(wc -l <"$WORK/$name.tab") - $(wc -l <"$WORK/$name.tab.word")))"
done
echo "load average (1, 5, 15 min): before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)"
