#!/usr/bin/env bash
# The installed files as a desktop and Debian check them: the desktop entry,
# the AppStream metainfo, the themed icon, the man page.
# Usage: install.sh BUILD-DIR
source "$(dirname "$0")/lib.sh"
build=$1
root="$WORK/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$WORK/install.log" ||
    fail "install: $(cat "$WORK/install.log")"
for file in usr/bin/zelvano \
    usr/share/applications/de.zelvano.Zelvano.desktop \
    usr/share/metainfo/de.zelvano.Zelvano.metainfo.xml \
    usr/share/icons/hicolor/32x32/apps/zelvano.png \
    usr/share/man/man1/zelvano.1.gz \
    usr/share/doc/zelvano/copyright \
    usr/share/doc/zelvano/changelog.gz; do
    [ -f "$root/$file" ] || fail "not installed: $file"
done
[ -x "$root/usr/bin/zelvano" ] || fail "the program is not executable"

desktop-file-validate "$root/usr/share/applications/de.zelvano.Zelvano.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/de.zelvano.Zelvano.metainfo.xml" ||
    fail "appstreamcli validate"
# The entry points at the installed program and icon, and matches the window.
entry="$root/usr/share/applications/de.zelvano.Zelvano.desktop"
expect "Exec" "$(sed -n 's/^Exec=//p' "$entry")" "zelvano"
expect "Icon" "$(sed -n 's/^Icon=//p' "$entry")" "zelvano"
expect "StartupWMClass" "$(sed -n 's/^StartupWMClass=//p' "$entry")" "zelvano"

file "$root/usr/share/icons/hicolor/32x32/apps/zelvano.png" | grep -q 'PNG image data, 32 x 32' ||
    fail "icon: $(file "$root/usr/share/icons/hicolor/32x32/apps/zelvano.png")"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/zelvano.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page: $warnings"
echo "passed"
