#!/usr/bin/env bash
# Makes docs/screenshot.png: the window after one conversion, with the frame
# of a window manager, on a private X server. Builds the program if needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release="$root/build/release"
output="$root/docs/screenshot.png"

"$root/scripts/install-deps.sh"
if [ ! -f "$release/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release -DZELVANO_WERROR=ON
fi
cmake --build "$release" --target zelvano -j "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-screenshot.XXXXXX")
pids=()
cleanup()
{
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A clean session: no desktop settings of the caller's may change the look.
export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_CACHE_HOME="$work/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORMTHEME DBUS_SESSION_BUS_ADDRESS
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

"$release/app/zelvano" &
pids+=($!)
window=$(timeout 10 xdotool search --sync --onlyvisible --name 'Zahlentypen ineinander umwandeln' | head -n 1)
# Through the fields to the button, which converts the initial 16.
sleep 0.5
xdotool key --window "$window" Tab Tab Tab Return
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$window" -frame "$output"
echo "Wrote $output"
