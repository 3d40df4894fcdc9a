#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/release.sh on the checkout's last commit, tagged in a clone of its
# own: every release file made twice, from clones in different folders,
# gives the same bytes and the sums it writes; a tag that is not annotated
# or names another version is refused.
# Usage: release_script.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-release-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

commit=$(git -C "$source_dir" rev-parse HEAD)
version=$(git -C "$source_dir" show HEAD:CMakeLists.txt |
    sed -n '/^project(zelvano/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p')
for copy in first "second copy"; do
    # The commit alone, without the checkout's tags (which may hold the
    # version already), whether or not a branch points at it.
    git init -q "$work/$copy"
    git -C "$work/$copy" fetch -q --no-tags "$source_dir" HEAD
    git -C "$work/$copy" checkout -q FETCH_HEAD
    git -C "$work/$copy" -c user.name=Test -c user.email=test@example.org \
        tag -a "v$version" -m "Zelvano $version" "$commit"
    (cd "$work/$copy" && scripts/release.sh "v$version" "$work/$copy files") >"$work/release.log" 2>&1 ||
        fail "release.sh: $(cat "$work/release.log")"
done
(cd "$work/first files" && sha256sum --check --quiet SHA256SUMS) || fail "the sums do not fit the files"
expect_files="SHA256SUMS zelvano-$version-setup.exe zelvano-$version-windows-x64.zip zelvano_$version-1.debian.tar.xz zelvano_$version-1.dsc zelvano_$version.orig.tar.xz"
files=$(find "$work/first files" -mindepth 1 -printf '%f\n' | LC_ALL=C sort | xargs)
[ "$files" = "$expect_files" ] || fail "release files: got '$files', expected '$expect_files'"
for file in $files; do
    cmp "$work/first files/$file" "$work/second copy files/$file" || fail "$file differs between two builds"
done

# refused: a tag without a message of its own, one for another version, and
# a version without its entry in the metainfo
cd "$work/first"
git tag "$version-plain"
as_tester=(-c user.name=Test -c user.email=test@example.org)
git "${as_tester[@]}" tag -a v0.0.1 -m "not this version"
sed -i "s/^    VERSION $version\$/    VERSION 99.0.0/" CMakeLists.txt
git "${as_tester[@]}" commit -q -a -m "version 99.0.0, without its release entry"
git "${as_tester[@]}" tag -a v99.0.0 -m "Zelvano 99.0.0"
for tag in "$version-plain" v0.0.1 v99.0.0; do
    if scripts/release.sh "$tag" "$work/refused" >"$work/refused.log" 2>&1; then
        fail "release.sh took the tag $tag"
    fi
    [ ! -e "$work/refused" ] || fail "release.sh wrote files for the tag $tag"
    echo "refused $tag: $(cat "$work/refused.log")"
done
echo "passed"
