#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzzer for a fixed number of inputs from a fixed seed, keeps its
# log, and prints how many inputs it tried.
set -euo pipefail
fuzzer=$1 dict=$2 runs=$3 log=$4
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
artifacts="$(dirname "$log")/"
status=0
"$fuzzer" -runs="$runs" -seed=1 -max_len=256 -dict="$dict" -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" >"$log" 2>&1 || status=$?
summary=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 inputs in \2 s/p' "$log")
echo "ParseIntegerText fuzzer: ${summary:-no summary}, exit $status" >>"$log"
tail -n 1 "$log"
[ "$status" -eq 0 ] || tail -n 40 "$log"
exit "$status"
