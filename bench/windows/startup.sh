#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and memory of zelvano.exe under Wine, on a private X display with
# a window manager and a fresh prefix, against a minimal Win32 window.
# Usage: bench/windows/startup.sh [ROUNDS]   (after building the windows preset)
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/../../tests/windows/lib.sh"
build=$(cd "$(dirname "$0")/../.." && pwd)/build/windows
rounds=${1:-21}
windows_path()
{
    local path
    path=$(realpath "$1")
    echo "Z:${path//\//\\}"
}
start_wine
wine "$build/bench/windows/zelvano_startup_bench.exe" "$rounds" \
    "$(windows_path "$build/app/zelvano.exe")" "$FORM_CLASS" \
    "$(windows_path "$build/bench/windows/zelvano_minimal_window.exe")" Zelvano.Minimal | tr -d '\r'
echo "zelvano.exe: $(stat -c %s "$build/app/zelvano.exe") bytes"
