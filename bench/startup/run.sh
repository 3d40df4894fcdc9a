#!/usr/bin/env bash
# Start-up benchmark: zelvano against xcalc and speedcrunch, interleaved, on
# a private Xvfb without a window manager. For each start the probe
# (zelvano_startup_frame) reports the time from exec to the first top-level
# window being mapped, to its first drawn frame, and the peak resident memory.
# Prints the medians.
#
# Usage: bench/startup/run.sh BUILD-DIR [ROUNDS] [SETTLE-MS]
#   ROUNDS     starts per program after one discarded warm-up round (default 30)
#   SETTLE-MS  how long after the map a window counts as settled (default 1500)
# With ZELVANO_BENCH_DBUS=1 every start runs inside its own D-Bus session, as
# on a desktop.
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD-DIR [ROUNDS] [SETTLE-MS]}" && pwd)
rounds=${2:-30}
settle=${3:-1500}
probe="$build/bench/startup/zelvano_startup_frame"
zelvano="$build/app/zelvano"
[ -x "$probe" ] && [ -x "$zelvano" ] || { echo "build $build first" >&2; exit 2; }
programs=("$zelvano" "$(command -v xcalc)" "$(command -v speedcrunch)")

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-startup.XXXXXX")
xvfb_pid=
cleanup()
{
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The same plain environment for all three programs.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

measure()
{
    if [ "${ZELVANO_BENCH_DBUS:-0}" = 1 ]; then
        dbus-run-session -- "$probe" "$settle" "$1" 2>/dev/null
    else
        "$probe" "$settle" "$1" 2>/dev/null
    fi
}

for round in $(seq 0 "$rounds"); do
    # Each round starts the three in another order, so none always goes first.
    for k in 0 1 2; do
        program=${programs[$(((round + k) % 3))]}
        line=$(measure "$program") || { echo "failed: $program" >&2; exit 1; }
        [ "$round" -eq 0 ] || echo "$(basename "$program") $line" >>"$work/results"
    done
done

echo "Start-up on Xvfb without a window manager, $rounds starts each, medians:"
printf '%-12s %12s %16s %14s\n' program "map (ms)" "first frame (ms)" "peak RSS (MiB)"
for program in "${programs[@]}"; do
    name=$(basename "$program")
    grep "^$name " "$work/results" | sed 's/[a-z_]*=//g' | sort -k1,1 |
        awk -v name="$name" '
            { map[NR] = $2; frame[NR] = $3; rss[NR] = $4 }
            function median(a, n,   i, j, t) {
                for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
                return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
            }
            END { printf "%-12s %12.1f %16.1f %14.1f\n", name, median(map, NR), median(frame, NR), median(rss, NR) / 1024 }'
done
