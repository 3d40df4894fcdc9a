#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the window: installs what building and running need, builds the
# release build where it is missing or out of date, then runs the program with
# any arguments given here (for instance -maximized or -iconic).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

scripts/install-deps.sh build run
[ -f build/release/CMakeCache.txt ] || cmake --preset release
cmake --build --preset release --target zelvano -j "$(nproc)"
exec build/release/app/zelvano "$@"
