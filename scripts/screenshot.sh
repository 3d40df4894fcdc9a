#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes every picture in docs/ from the real program on private X servers
# with a window manager, so that none goes stale: docs/screenshot.png, the
# window after converting -1, and in docs/pictures/ the window on a small
# and on a doubled screen and in a wide face, error boxes for texts with
# right-to-left and unseen characters, and the program's icon at its sizes.
# The screens and the face are the real-display tests' own, which check what
# their pictures show. Builds the program if needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release="$root/build/release"
program="$release/app/zelvano"
pictures="$root/docs/pictures"

"$root/scripts/install-deps.sh" build run test
[ -f "$release/CMakeCache.txt" ] || (cd "$root" && cmake --preset release)
(cd "$root" && cmake --build --preset release --target zelvano -j "$(nproc)")
mkdir -p "$pictures"

# The private X session of the desktop tests: no desktop settings of the
# caller's may change the look.
source "$root/tests/desktop/lib.sh"

# from_test SCRIPT ARGS...: runs a real-display test in a folder of its
# own, where it leaves its screenshots.
shots="$WORK/shots"
mkdir -p "$shots"
from_test()
{
    (cd "$shots" && "$root/tests/desktop/$1" "$program" "${@:2}" >"$WORK/test.log" 2>&1) ||
        fail "$1 $*: $(cat "$WORK/test.log")"
}

from_test screen.sh 1024x768 1 "369 269 601 230"
cp "$shots/window-1024x768-1.png" "$root/docs/screenshot.png"
from_test screen.sh 640x480 1 "39 250 601 230"
cp "$shots/screen-640x480-1.png" "$pictures/screen-640x480.png"
from_test screen.sh 1920x1200 dpi=192 "718 538 1202 460"
cp "$shots/screen-1920x1200-dpi-192.png" "$pictures/screen-1920x1200-xft-dpi-192.png"
from_test wide_face.sh
cp "$shots/wide-face--1.png" "$pictures/wide-face-minus-1.png"

# box NAME TEXT: pastes the text into the decimal field, converts, and saves
# the error box with its frame once it is drawn.
box()
{
    local box
    printf '%s' "$2" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_until 10 clipboard_is "$2" || fail "xclip does not offer the clipboard"
    client_click "$MAIN" "${EDIT1_AT[@]}"
    xdotool key ctrl+a ctrl+v
    client_click "$MAIN" "${BUTTON1_AT[@]}"
    box=$(find_window 10 "$APP_PID" '^zelvano$') || fail "no error box for $1"
    wait_until 20 has_focus "$box" || fail "the error box for $1 did not get the focus"
    wait_until 10 drawn "$box" || fail "the error box for $1 was not drawn"
    import -window "$box" -frame "$pictures/$1.png"
    xdotool key Escape
    wait_until 10 sh -c "! xwininfo -id $box | grep -q IsViewable" || fail "the error box for $1 stayed open"
    wait_until 20 has_focus "$MAIN" || fail "the main window did not get the focus back"
}

start_display 1024x768
start_wm
start_zelvano "$program"
box bidi-hebrew-16 'א 16'
box bidi-rlo-16 $'\u202e16'
box invisible-soft-hyphen-lrm-nbsp-zwsp $'1\u00ad6\u200e\u00a0\u200b\u200b'
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0

# The window's icon, drawn as pixels, beside the menu's, drawn as lines and
# rendered at 16, 32 and 256 pixels; each shown 256 pixels wide.
convert "$root/app/qt/MAINICON.xpm" "$WORK/icon-xpm.png"
for size in 16 32 256; do
    rsvg-convert -w "$size" -h "$size" "$root/desktop/zelvano.svg" -o "$WORK/icon-$size.png"
done
convert "$WORK/icon-xpm.png" "$WORK/icon-16.png" "$WORK/icon-32.png" "$WORK/icon-256.png" \
    -filter point -resize 256x256 +append "$pictures/zelvano-icon-compared.png"

echo "Wrote $root/docs/screenshot.png and $pictures"
