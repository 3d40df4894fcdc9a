#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/pictures/error-box-minimal-system.png: the error box as a user of
# a minimal Debian system sees it, with the package and only what it depends
# on installed into a minbase root, and the faces fontconfig picks there. The
# program runs inside the root on a private X server of the host's, with
# openbox. Runs as root (for debootstrap and chroot), with the package built.
# Usage: sudo scripts/minimal-system-picture.sh DEB [BASE]
#   BASE: a minbase root made earlier by debootstrap, copied rather than
#   made again
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deb=$(realpath "$1")
base=${2:-}
picture="$root/docs/pictures/error-box-minimal-system.png"
[ "$(id -u)" -eq 0 ] || { echo "run as root: sudo $0 $*" >&2; exit 1; }

"$root/scripts/install-deps.sh" run test
command -v debootstrap >/dev/null || apt-get install -y debootstrap

source "$root/tests/desktop/lib.sh"
system="$WORK/system"

# The host's own archive and release, so that the root matches it; the
# format is apt's, not the shell's.
# shellcheck disable=SC2016
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' | grep -v -- -security | head -n 1)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
if [ -n "$base" ]; then
    cp -a "$base" "$system"
else
    debootstrap --variant=minbase "$suite" "$system" "$mirror" >"$WORK/debootstrap.log" 2>&1 ||
        fail "debootstrap: $(tail -n 20 "$WORK/debootstrap.log")"
fi
cp "$deb" "$system/tmp/zelvano.deb"
# fontconfig brings fc-match, no faces.
chroot "$system" apt-get install -y --no-install-recommends /tmp/zelvano.deb fontconfig \
    >"$WORK/apt.log" 2>&1 || fail "installing the package: $(tail -n 20 "$WORK/apt.log")"

start_display 800x600
start_wm
# An X client in the root reaches the host's server by its abstract socket.
# chroot and env exec what they run, so the program keeps the process id that
# its windows are found by.
in_system=(chroot "$system" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY")
start_zelvano "${in_system[@]}" zelvano
echo "faces in the minimal root: sans-serif $("${in_system[@]}" fc-match sans-serif), monospace $("${in_system[@]}" fc-match monospace)"
xdotool type --delay 20 -- "255 "
xdotool key Tab Tab Tab Return
box=$(find_window 10 "$APP_PID" '^zelvano$') || fail "no error box: $(cat "$WORK/app.log")"
wait_until 20 has_focus "$box" || fail "the error box did not get the focus"
wait_until 10 drawn "$box" || fail "the error box was not drawn"
mkdir -p "$(dirname "$picture")"
import -window "$box" -frame "$picture"
xdotool key Escape
wait_until 20 has_focus "$MAIN" || fail "the main window did not get the focus back"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "Wrote $picture"
