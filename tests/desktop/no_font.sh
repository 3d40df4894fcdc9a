#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# With fontconfig pointing at an empty font folder every character is drawn
# as an empty box: the program says so once on stderr and keeps working.
# Usage: no_font.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

mkdir "$WORK/no-fonts"
cat >"$WORK/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$WORK/no-fonts</dir>
  <cachedir>$WORK/font-cache</cachedir>
</fontconfig>
CONF

start_display
start_wm
FONTCONFIG_FILE="$WORK/fonts.conf" start_zelvano "$program"
client_click "$MAIN" "${BUTTON1_AT[@]}"
expect "Edit2 for 16" "$(field_text "$MAIN" "${EDIT2_AT[@]}")" "00010"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0

line="$(basename "$program"): Keine brauchbare Schrift gefunden (fontconfig nennt keine, die Ziffern enthält);"
line+=" alle Zeichen erscheinen als leere Kästchen."
expect "the line, once" "$(grep -cxF "$line" "$WORK/app.log")" 1
echo "passed"
