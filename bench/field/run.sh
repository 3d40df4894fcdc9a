#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Field benchmark on a private Xvfb with openbox, as a user's desktop runs
# the window: prints idle CPU and key-press-to-frame medians of Edit1 at
# 32,767 digits (the field's bound), and past it at 100,000, 1,000,000 and
# 10,000,000, and the memory of three pastes.
#
# Usage: bench/field/run.sh BUILD-DIR [BENCHMARK-OPTIONS...]
set -euo pipefail

build=$(cd "${1:?usage: run.sh BUILD-DIR [BENCHMARK-OPTIONS...]}" && pwd)
shift
benchmark="$build/bench/field/field_benchmark"
if [ ! -x "$benchmark" ]; then
    echo "build $build first (cmake --preset release -DZELVANO_BENCH=ON)" >&2
    exit 2
fi

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/desktop/lib.sh"
start_display
start_wm
"$benchmark" "$@"
