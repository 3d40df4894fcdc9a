#!/usr/bin/env bash
# The .deb: built by CPack, clean under lintian, installed into a scratch
# root (never into the system), and its program run from there.
# Usage: package.sh BUILD-DIR
source "$(dirname "$0")/lib.sh"
build=$1

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
deb=$(find "$WORK/package" -maxdepth 1 -name 'zelvano_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no .deb: $(cat "$WORK/cpack.log")"

lintian --fail-on error,warning --display-info "$deb" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$WORK/lintian.log")"
cat "$WORK/lintian.log"

control=$(dpkg-deb --field "$deb")
grep -qx 'Section: utils' <<<"$control" || fail "section: $control"
for dependency in libqt6widgets6 libqt6gui6 libc6 qt6-translations-l10n; do
    grep '^Depends:' <<<"$control" | grep -q "$dependency" || fail "no dependency on $dependency: $control"
done

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
start_display
start_wm
start_zelvano "$root/usr/bin/zelvano"
expect "frame" "$(frame_geometry "$MAIN")" "369 269 601 230"
expect "_NET_WM_ICON_NAME" "$(property "$MAIN" _NET_WM_ICON_NAME)" "zelvano"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
