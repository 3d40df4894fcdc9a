#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows reads from zelvano.exe itself: the icon MAINICON in every size
# from 16 to 256 pixels, the version resource with the project's version, the
# name Task Manager shows, the copyright and the licence, the manifest with
# the common controls 6 and per-monitor DPI awareness; and the PE header's
# Windows version (10, which the program needs) and Remote Desktop awareness.
# Usage: resources.sh PROGRAM PROBE VERSION
source "$(dirname "$0")/lib.sh"
PROBE=$2 version=$3
wine wineboot -i >"$WORK/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$WORK/wineboot.log")"
path=$(realpath "$1")
expect "resources" "$(probe resources "Z:${path//\//\\}")" "$(printf '%s\n' \
    "icon 16 20 24 32 40 48 64 128 256" \
    "manifest Microsoft.Windows.Common-Controls\" version=\"6.0.0.0 yes" \
    "manifest PerMonitorV2 yes" \
    "version FileVersion \"$version\"" \
    "version ProductVersion \"$version\"" \
    "version ProductName \"Zelvano\"" \
    "version FileDescription \"Zelvano\"" \
    "version LegalCopyright \"© 2026 Die Zelvano-Entwickler\"" \
    "version Comments \"Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later)\"")"
header=$(x86_64-w64-mingw32-objdump -p "$path")
for field in MajorOSystemVersion MajorSubsystemVersion; do
    expect "$field" "$(sed -n "s/^${field}[[:space:]]*//p" <<<"$header")" 10
done
for field in MinorOSystemVersion MinorSubsystemVersion; do
    expect "$field" "$(sed -n "s/^${field}[[:space:]]*//p" <<<"$header")" 0
done
grep -qx '[[:space:]]*TERMINAL_SERVICE_AWARE' <<<"$header" ||
    fail "not terminal-server aware: $(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$header")"
echo "passed"
