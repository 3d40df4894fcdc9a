#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as Debian builds it: the upstream release tarball, with
# debian/ added, built as source and binary by dpkg-buildpackage, its tests run
# in the build, clean under lintian, hardened, accepted into a software
# centre's catalogue, and its program run from a scratch root (never installed
# into the system), as its autopkgtest drives it too.
# Usage: package.sh SOURCE-DIR
source "$(dirname "$0")/lib.sh"
source_dir=$1

# dpkg-buildpackage builds inside the tree it is given and writes the
# packages next to it, so it gets a tree of its own: the checkout, its parent
# and the CMake build stay untouched.
parent="$WORK/build"
mkdir -p "$parent"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream=${version%-*}
tree="$parent/zelvano-$upstream"
orig="$parent/zelvano_$upstream.orig.tar.xz"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 && git -C "$source_dir" diff --quiet HEAD; then
    # The tarball that the project releases, made twice to see the same bytes.
    made=$("$source_dir/scripts/release-tarball.sh" HEAD "$parent") || fail "release-tarball.sh failed"
    expect "release tarball" "$made" "$orig"
    mkdir "$WORK/again"
    "$source_dir/scripts/release-tarball.sh" HEAD "$WORK/again" >/dev/null
    cmp "$orig" "$WORK/again/$(basename "$orig")" || fail "two release tarballs of one commit differ"
    tar -C "$parent" -xJf "$orig"
    git -C "$source_dir" ls-files -z -- debian | tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -
else
    # Changes not yet committed are tested too: the tracked files as they are.
    mkdir -p "$tree"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z | tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -
    else
        tar -C "$source_dir" --exclude=./build -cf - . | tar -C "$tree" -xf -
    fi
    tar -C "$parent" --exclude="$(basename "$tree")/debian" -cJf "$orig" "$(basename "$tree")"
fi
[ -f "$tree/debian/control" ] || fail "no debian/ in $tree"
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc) >"$WORK/build.log" 2>&1 ||
    fail "dpkg-buildpackage: $(tail -n 40 "$WORK/build.log")"
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb="$parent/zelvano_${version}_${arch}.deb"
changes="$parent/zelvano_${version}_${arch}.changes"
dsc="$parent/zelvano_${version}.dsc"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$parent")"

[ -f "$dsc" ] || fail "no source package: $(ls "$parent")"
grep -qx 'Format: 3.0 (quilt)' "$dsc" || fail "source format: $(cat "$dsc")"
grep -qx 'Testsuite: autopkgtest' "$dsc" || fail "no autopkgtest: $(cat "$dsc")"
# The tests that need no display ran in the build, and passed.
sed -En '/^   (dh_auto_test|debian\/rules override_dh_auto_test)/,/^   (create-stamp|dh_)/p' "$WORK/build.log" >"$WORK/test.log"
grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' "$WORK/test.log" ||
    fail "no tests in dh_auto_test: $(tail -n 40 "$WORK/test.log")"
grep -E '^100% tests passed' "$WORK/test.log"

# Every tag counts, the informational and experimental ones too; overrides
# show with their reasons. With overrides shown, lintian's exit status counts
# them as failures too, so the tags are read from its output instead.
lintian --pedantic --display-info --display-experimental --show-overrides "$changes" \
    >"$WORK/lintian.log" 2>&1 || fail "lintian: $(cat "$WORK/lintian.log")"
! grep -Eq '^[EWIPX]: ' "$WORK/lintian.log" || fail "lintian: $(cat "$WORK/lintian.log")"
echo "lintian:"
cat "$WORK/lintian.log"

control=$(dpkg-deb --field "$deb")
grep -qx 'Section: utils' <<<"$control" || fail "section: $control"
# The libraries that the scan finds, and what it cannot see: Qt's German
# texts, the face that the binary field needs to show all its digits and a
# proportional default face.
for dependency in libqt6widgets6 libqt6gui6 libc6 qt6-translations-l10n fonts-liberation2 fonts-dejavu-core; do
    grep '^Depends:' <<<"$control" | grep -Eq "[ ,]$dependency( |,|$)" ||
        fail "no dependency on $dependency: $control"
done
grep -qx 'Recommends: qt6-wayland' <<<"$control" || fail "recommends: $control"

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/zelvano"
# Two of its checks cannot pass for reasons outside the program. Every call
# that fortification could guard sits in std::string or Qt container code on
# a heap buffer whose size the compiler cannot know, so none is fortified; the
# compile commands are checked for the flag instead. Control-flow protection
# is not among Debian 12's build flags, and would not take effect with Debian
# 12's libc and Qt, which are built without it.
hardening-check --nofortify --nocfprotection "$program" >"$WORK/hardening.log" 2>&1 ||
    fail "hardening-check: $(cat "$WORK/hardening.log")"
echo "hardening-check:"
cat "$WORK/hardening.log"
compile=' -o CMakeFiles/[^ ]*\.o -c /'
compiles=$(grep -c -- "$compile" "$WORK/build.log" || true)
fortified=$(grep -- "$compile" "$WORK/build.log" | grep -c -- ' -D_FORTIFY_SOURCE=2 ' || true)
if [ "$compiles" -eq 0 ] || [ "$compiles" != "$fortified" ]; then
    fail "fortification: $fortified of $compiles compile commands have -D_FORTIFY_SOURCE=2"
fi

start_display
start_wm
start_zelvano "$program"
expect_frame "$MAIN" "369 269 601 230"
expect "_NET_WM_ICON_NAME" "$(property "$MAIN" _NET_WM_ICON_NAME)" "zelvano"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
# The autopkgtest's cases, on the unpacked program instead of an installed one.
for case in convert error-box; do
    env -u DISPLAY PATH="$root/usr/bin:$PATH" "$tree/debian/tests/smoke.sh" "$case" >"$WORK/smoke.log" 2>&1 ||
        fail "autopkgtest $case: $(cat "$WORK/smoke.log")"
done

# The one remaining hint: the id keeps its capital, being the desktop entry's
# file name and the window's application id, in the reverse-DNS form that
# freedesktop.org's desktop entries use.
known_hint='cid-contains-uppercase-letter'
metainfo="$root/usr/share/metainfo/de.zelvano.Zelvano.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >"$WORK/validate.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$WORK/validate.log")"
# Debian 12's AppStream (0.16) does not know <developer> yet, which AppStream
# 1.0 reads beside <developer_name>, and says so.
unexpected=$(grep -E '^[EWIP]:' "$WORK/validate.log" | grep -v ": $known_hint " |
    grep -v ': unknown-tag developer$' || true)
[ -z "$unexpected" ] || fail "appstreamcli validate: $unexpected"
# Found in either language where a software centre reads only the metainfo.
for keyword in '<keyword>converter</keyword>' '<keyword xml:lang="de">Umwandler</keyword>'; do
    grep -qF "$keyword" "$metainfo" || fail "the metainfo has no $keyword"
done

catalog="$WORK/catalog"
appstreamcli compose --no-net --no-color --origin=zelvano --result-root="$catalog" --hints-dir="$WORK/hints" "$root" \
    >"$WORK/compose.log" 2>&1 || fail "appstreamcli compose: $(cat "$WORK/compose.log")"
# Each hint with what it names; <developer> as in the validation.
hints=$(awk '/^ *- tag: /{ if (tag) print tag, hint; tag = $3; hint = "" } /^ *hint: /{ hint = $2 }
    END { if (tag) print tag, hint }' "$WORK/hints/zelvano.hints.yaml" |
    grep -vx -e "asv-$known_hint de.zelvano.Zelvano" -e 'asv-unknown-tag developer' || true)
[ -z "$hints" ] || fail "appstreamcli compose hints: $hints"
components=$(zcat "$catalog/usr/share/swcatalog/xml/zelvano.xml.gz")
grep -q '<id>de.zelvano.Zelvano</id>' <<<"$components" || fail "not in the catalogue: $components"
# A search in either language finds it.
grep -q '<keyword>binary</keyword>' <<<"$components" || fail "no English keywords: $components"
grep -q '<keywords xml:lang="de">' <<<"$components" || fail "no German keywords: $components"
grep -q '<icon type="cached" width="64" height="64">de.zelvano.Zelvano.png</icon>' <<<"$components" ||
    fail "no 64 × 64 icon in the catalogue: $components"
file "$catalog/usr/share/swcatalog/icons/zelvano/64x64/de.zelvano.Zelvano.png" | grep -q 'PNG image data, 64 x 64' ||
    fail "catalogue icon missing"
echo "passed"
