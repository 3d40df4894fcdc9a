#!/usr/bin/env bash
# Makes docs/screenshot.png: the window after one conversion, with the frame
# of a window manager, on a private X server. Builds the program if needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release="$root/build/release"
output="$root/docs/screenshot.png"

"$root/scripts/install-deps.sh" build run test
[ -f "$release/CMakeCache.txt" ] || (cd "$root" && cmake --preset release)
(cd "$root" && cmake --build --preset release --target zelvano -j "$(nproc)")

# The private X session of the desktop tests: no desktop settings of the
# caller's may change the look.
source "$root/tests/desktop/lib.sh"
start_display 1024x768
start_wm
start_zelvano "$release/app/zelvano"
# Through the fields to the button, which converts the initial 16.
xdotool key --window "$MAIN" Tab Tab Tab Return
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$MAIN" -frame "$output"
echo "Wrote $output"
