#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in the prefix given, made on first use,
# without a display: what the build's unit tests run in.
# Usage: wine-run.sh PREFIX PROGRAM ARGS...
set -euo pipefail
prefix=$1
shift
# Without address randomization, as in lib.sh: Debian's Wine has no preloader.
[ -n "${ZELVANO_FIXED_LAYOUT:-}" ] || ZELVANO_FIXED_LAYOUT=1 exec setarch "$(uname -m)" -R "$0" "$prefix" "$@"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$(dirname "$prefix")"
    # shellcheck disable=SC2016 # the inner shell expands it
    flock "$prefix.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i >/dev/null 2>&1'
fi
exec wine "$@"
