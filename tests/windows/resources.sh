#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows reads from zelvano.exe itself: the icon MAINICON in every size
# from 16 to 256 pixels, the version resource with the project's version and
# licence, the manifest with the common controls 6 and per-monitor DPI
# awareness.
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
    "version LegalCopyright \"GNU General Public License, Version 3 oder später (GPL-3.0-or-later)\"")"
echo "passed"
