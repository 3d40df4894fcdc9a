#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The binary field in a face wider than the design font, DejaVu Sans, the
# one left where fontconfig knows no other: 32 digits overflow the field, and
# it must still show the start of its text. Its first digits must look
# exactly as the same digits do at the start of the decimal field, where
# they fit. Saves a screenshot of the window with its frame for each value
# and prints its path.
# Usage: wide_face.sh PROGRAM
source "$(dirname "$0")/lib.sh"
program=$1

mkdir -p "$WORK/fonts"
cat >"$WORK/fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$WORK/fonts/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$WORK/fonts/fonts.conf
expect "face for the design font" "$(fc-match -f '%{family}' 'MS Sans Serif')" "DejaVu Sans"
others=$(fc-list : family | grep -v '^DejaVu' || true)
[ -z "$others" ] || fail "faces other than DejaVu: $others"

start_display
start_wm
start_zelvano "$program"

# type_into POINT-X POINT-Y TEXT: replaces a field's text as a user does.
type_into()
{
    client_click "$MAIN" "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 20 -- "$3"
}

# start_of FIELD-LEFT: the start of a field's text as shown: its first
# 11 pixels of text rows, past the field's border and margin.
start_of()
{
    local x y
    read -r x y _ <<<"$(xwininfo -id "$MAIN" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | tr '\n' ' ')"
    convert "$WORK/shot.png" -crop "11x15+$((x + $1 + 3))+$((y + 56 + 3))" +repage "$WORK/start-$1.png"
}

# starts_alike: takes a screenshot and succeeds if the binary field's start
# looks exactly like the decimal field's; else sets DIFFERING.
starts_alike()
{
    import -window root "$WORK/shot.png"
    start_of 16
    start_of 293
    DIFFERING=$(compare -metric AE "$WORK/start-16.png" "$WORK/start-293.png" null: 2>&1 || true)
    [ "$DIFFERING" = 0 ]
}

# shows_start VALUE REFERENCE: converts VALUE, then types REFERENCE, the
# first digits of its binary text, into the decimal field, and moves the
# focus on, so that no caret is drawn in either field; the binary field's
# start must then come to look exactly like the decimal field's.
shows_start()
{
    type_into "${EDIT1_AT[@]}" "$1"
    client_click "$MAIN" "${BUTTON1_AT[@]}"
    type_into "${EDIT1_AT[@]}" "$2"
    client_click "$MAIN" "${EDIT2_AT[@]}"
    xdotool mousemove 0 0
    DIFFERING=
    if ! wait_until 20 starts_alike; then
        cp "$WORK/shot.png" "$PWD/wide-face-$1.png"
        fail "the binary field of $1 does not start with $2: $DIFFERING pixels differ; see $PWD/wide-face-$1.png"
    fi
    import -window "$MAIN" -frame "$PWD/wide-face-$1.png"
    echo "screenshot: $PWD/wide-face-$1.png"
}

shows_start -2147483648 10
shows_start -1 11
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
