#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed files as a desktop and Debian check them: the desktop entry,
# the AppStream metainfo, the themed icons, the man pages.
# Usage: install.sh BUILD-DIR
source "$(dirname "$0")/lib.sh"
build=$1
root="$WORK/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$WORK/install.log" ||
    fail "install: $(cat "$WORK/install.log")"
sizes=(16 24 32 48 64 128 256)
for file in usr/bin/zelvano \
    usr/share/applications/de.zelvano.Zelvano.desktop \
    usr/share/metainfo/de.zelvano.Zelvano.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/zelvano.svg \
    usr/share/man/man1/zelvano.1.gz \
    usr/share/man/de/man1/zelvano.1.gz; do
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

# English in the untranslated slots, for every search, and German beside it.
for key in GenericName Comment Keywords; do
    if ! grep -q "^$key=[A-Za-z]" "$entry" || ! grep -q "^$key\[de\]=" "$entry"; then
        fail "desktop entry: $key needs an English default and a German translation"
    fi
done
grep -q '^Keywords=.*binary;' "$entry" || fail "no English keyword 'binary'"
metainfo="$root/usr/share/metainfo/de.zelvano.Zelvano.metainfo.xml"
expect "metainfo summary" "$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$metainfo")" \
    "Convert integers to hexadecimal and binary notation"
grep -q '<summary xml:lang="de">' "$metainfo" || fail "no German summary"
# The release's version and date came from the project when it was built.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\">" "$metainfo" ||
    fail "metainfo release: $(grep '<release ' "$metainfo")"
for page in man1 de/man1; do
    header=$(zcat "$root/usr/share/man/$page/zelvano.1.gz" | grep -m 1 "^\.TH ")
    grep -q "^\.TH ZELVANO 1 [0-9]\{4\}-[0-9][0-9]-[0-9][0-9] \"Zelvano $version\" " <<<"$header" ||
        fail "man page $page: $header"
done

for size in "${sizes[@]}"; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/zelvano.png"
    file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon: $(file "$icon")"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/zelvano.svg" || fail "scalable icon is no SVG"

# Each page in its language: the English one where man looks by default.
expect "English page" "$(zcat "$root/usr/share/man/man1/zelvano.1.gz" | grep -c '^\.SH NAME$')" 1
expect "German page" "$(zcat "$root/usr/share/man/de/man1/zelvano.1.gz" | grep -c '^\.SH BEZEICHNUNG$')" 1
for page in man1 de/man1; do
    warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/$page/zelvano.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
done
echo "passed"
