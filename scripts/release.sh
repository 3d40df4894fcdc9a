#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes every release file of a version from its annotated tag, each from
# the tag's files alone (never the working tree), and writes SHA256SUMS:
#   zelvano_VERSION.orig.tar.xz                the source, without debian/
#   zelvano_VERSION-REVISION.dsc, .debian.tar.xz  the Debian source package
#   zelvano-VERSION-setup.exe                  the Windows installer
#   zelvano-VERSION-windows-x64.zip            the portable Windows program
# The same tag gives the same bytes in any folder; to check a release, run
# it again into another folder and compare the SHA256SUMS.
# Usage: release.sh TAG [DIRECTORY]
#   TAG        vVERSION or VERSION, annotated, VERSION as in project() and
#              with its entry in the metainfo's releases
#   DIRECTORY  where the files go (default release/VERSION in the checkout)
set -euo pipefail

die()
{
    echo "release.sh: $*" >&2
    exit 1
}

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: release.sh TAG [DIRECTORY]" >&2
    exit 2
fi
tag=$1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
[ "$(git cat-file -t "refs/tags/$tag" 2>/dev/null)" = tag ] ||
    die "'$tag' is no annotated tag (git tag -a $tag)"
version=$(git show "$tag:CMakeLists.txt" |
    sed -n '/^project(zelvano/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p')
[ "${tag#v}" = "$version" ] || die "tag '$tag' is not the version of its project(), $version"
date=$(git show "$tag:CMakeLists.txt" | sed -n 's/^set(ZELVANO_RELEASE_DATE \([0-9-]*\))$/\1/p')
directory=$(realpath -m "${2:-release/$version}")

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The tag's tree, unpacked with the commit's time on every file as git
# archive writes it.
tree="$work/zelvano-$version"
mkdir "$tree"
git -c core.autocrlf=false archive --format=tar "$tag" | tar -C "$tree" -xf -

# A release that software centres would not list is no release.
cmake -DMETAINFO="$tree/desktop/de.zelvano.Zelvano.metainfo.xml.in" -DVERSION="$version" -DDATE="$date" \
    -P "$tree/desktop/CheckReleases.cmake" >"$work/releases.log" 2>&1 || die "$(cat "$work/releases.log")"

# The source tarball, then the Debian source package on top of it.
orig=$(scripts/release-tarball.sh "$tag" "$work")
package="$work/package"
mkdir "$package"
cp "$orig" "$package/"
tar -C "$package" -xJf "$orig"
cp -a "$tree/debian" "$package/zelvano-$version/"
debian_version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
[ "${debian_version%-*}" = "$version" ] ||
    die "debian/changelog's version $debian_version is not of $version"
(cd "$package" && dpkg-source --build "zelvano-$version") >"$work/dpkg-source.log" 2>&1 ||
    die "dpkg-source: $(cat "$work/dpkg-source.log")"

# The Windows program, its installer and its zip, without the tests.
jobs=${ZELVANO_JOBS:-$(nproc)}
(cd "$tree" && cmake --preset windows -DBUILD_TESTING=OFF -DZELVANO_BENCH=OFF &&
    cmake --build --preset windows --target zelvano_windows_release -j "$jobs") >"$work/windows.log" 2>&1 ||
    die "Windows build: $(tail -n 40 "$work/windows.log")"

files=(
    "zelvano_$version.orig.tar.xz"
    "zelvano_$debian_version.dsc"
    "zelvano_$debian_version.debian.tar.xz"
    "zelvano-$version-setup.exe"
    "zelvano-$version-windows-x64.zip"
)
mkdir -p "$directory"
cp "$package/${files[0]}" "$package/${files[1]}" "$package/${files[2]}" "$directory/"
cp "$tree/build/windows/windows/${files[3]}" "$tree/build/windows/windows/${files[4]}" "$directory/"
(cd "$directory" && sha256sum "${files[@]}" >SHA256SUMS)
for file in "${files[@]}" SHA256SUMS; do
    echo "$directory/$file"
done
