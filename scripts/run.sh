#!/usr/bin/env bash
# Opens the window: installs what is missing, builds the release build where
# it is missing or out of date, then runs the program with any arguments
# given here (for instance -maximized or -iconic).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release="$root/build/release"

"$root/scripts/install-deps.sh"
if [ ! -f "$release/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release -DZELVANO_WERROR=ON
fi
cmake --build "$release" --target zelvano -j "$(nproc)"
exec "$release/app/zelvano" "$@"
