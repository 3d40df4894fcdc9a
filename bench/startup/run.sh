#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: zelvano against the same window made as bare Qt widgets
# (bare_window, the floor: what zelvano takes beyond it is its own layer's
# cost), xcalc and speedcrunch, interleaved, on a private Xvfb without a
# window manager. For each start the probe
# (zelvano_startup_frame) reports the time from exec to the first top-level
# window being mapped, to its first drawn frame, and the peak resident memory.
# Prints the medians, and the median over the rounds of zelvano's first frame
# against the bare window's in the same round.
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
bare="$build/bench/startup/bare_window"
if [ ! -x "$probe" ] || [ ! -x "$zelvano" ] || [ ! -x "$bare" ]; then
    echo "build $build first (cmake --preset release -DZELVANO_BENCH=ON)" >&2
    exit 2
fi
programs=("$zelvano" "$bare" "$(command -v xcalc)" "$(command -v speedcrunch)")

# The desktop tests' private X session, here without a window manager: the
# same plain environment for all four programs.
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/desktop/lib.sh"
start_display
work=$WORK

measure()
{
    if [ "${ZELVANO_BENCH_DBUS:-0}" = 1 ]; then
        dbus-run-session -- "$probe" "$settle" "$1" 2>/dev/null
    else
        "$probe" "$settle" "$1" 2>/dev/null
    fi
}

for round in $(seq 0 "$rounds"); do
    # Each round starts them in another order, so none always goes first.
    for k in "${!programs[@]}"; do
        program=${programs[$(((round + k) % ${#programs[@]}))]}
        line=$(measure "$program") || { echo "failed: $program" >&2; exit 1; }
        [ "$round" -eq 0 ] || echo "$(basename "$program") $line" >>"$work/results"
        [ "$round" -eq 0 ] || echo "$(basename "$program") $round $line" | sed 's/[a-z_]*=//g' >>"$work/rounds"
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
done | tee "$work/medians"
# The layer's own cost: in each round zelvano's first frame against the bare
# window's of the same round, so that a machine's slow spell weighs on both;
# the median of those ratios.
awk '$1 == "zelvano" { z[$2] = $4 } $1 == "bare_window" { b[$2] = $4 }
    END {
        for (r in z) if (r in b) ratio[++n] = z[r] / b[r]
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (ratio[j] < ratio[i]) { t = ratio[i]; ratio[i] = ratio[j]; ratio[j] = t }
        printf "zelvano / bare_window, first frame, median of %d paired rounds: %.3f\n", n, n % 2 ? ratio[(n + 1) / 2] : (ratio[n / 2] + ratio[n / 2 + 1]) / 2
    }' "$work/rounds"
