#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes every release file of a version from its annotated tag in the
# repository of the current folder, each from the tag's files alone (never
# the working tree; this script is the only file it runs from outside the
# tag), and writes SHA256SUMS:
#   zelvano_VERSION.orig.tar.xz                the source, without debian/
#   zelvano_VERSION-REVISION.dsc, .debian.tar.xz  the Debian source package
#   zelvano-VERSION-setup.exe                  the Windows installer
#   zelvano-VERSION-windows-x64.zip            the portable Windows program
#   SHA256SUMS.asc                             with ZELVANO_GPG_KEY only
# The same tag gives the same bytes for any user, umask, locale, time zone
# and build flags of the caller, in any folder; to check a release, run it
# again into another folder and compare the SHA256SUMS.
#
# Signing, where the environment asks for it (nothing of a key or passphrase
# is ever written or shown anywhere):
#   ZELVANO_SIGN_CERT, ZELVANO_SIGN_KEY  certificate (PEM, with any
#       intermediates) and private key (PEM) for Authenticode signatures of
#       zelvano.exe, the uninstaller and the installer (windows/sign.sh)
#   ZELVANO_SIGN_PASSPHRASE_FILE  the file with the key's passphrase, if any
#   ZELVANO_SIGN_TIMESTAMP_URL    an RFC 3161 time stamp server, if any
#   ZELVANO_GPG_KEY  the OpenPGP key (its fingerprint, in the keyring of
#       GNUPGHOME or ~/.gnupg) for the detached signature SHA256SUMS.asc
#   ZELVANO_GPG_PASSPHRASE_FILE   the file with its passphrase, if any
# Every signature's time is the tag's, so the same key signs a tag's files
# with the same bytes (RSA and Ed25519 signatures have no random part).
# Usage: release.sh TAG [DIRECTORY]
#   TAG        vVERSION or VERSION, annotated, VERSION as in project() and
#              with its entry in the metainfo's releases
#   DIRECTORY  where the files go, from the current folder (default
#              release/VERSION in the checkout)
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

# What of the caller's environment would change the bytes is cleared or
# pinned: a packager's build flags (dpkg-buildflags --export), xz's and
# tar's options, a build date, the locale, the time zone, the umask, and the
# user's and system's git settings.
for flag in $(dpkg-buildflags --list) CFLAGS CPPFLAGS CXXFLAGS LDFLAGS; do
    unset "$flag"
done
unset XZ_OPT XZ_DEFAULTS TAR_OPTIONS SOURCE_DATE_EPOCH GZIP
export LC_ALL=C.UTF-8 TZ=UTC GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
umask 022
archive=(git -c tar.umask=0022 -c core.autocrlf=false archive --format=tar)

root=$(git rev-parse --show-toplevel 2>/dev/null) || die "$(pwd) is in no git checkout"
gitdir=$(git rev-parse --absolute-git-dir)
[ "$(git cat-file -t "refs/tags/$tag" 2>/dev/null)" = tag ] ||
    die "'$tag' is no annotated tag (git tag -a $tag)"
version=$(git show "$tag:CMakeLists.txt" |
    sed -n '/^project(zelvano/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p')
[ "${tag#v}" = "$version" ] || die "tag '$tag' is not the version of its project(), $version"
date=$(git show "$tag:CMakeLists.txt" | sed -n 's/^set(ZELVANO_RELEASE_DATE \([0-9-]*\))$/\1/p')
signing_time=$(git for-each-ref --format='%(taggerdate:unix)' "refs/tags/$tag")
directory=$(realpath -m "${2:-$root/release/$version}")
# (git archive packs only the current folder's part of a tree)
cd "$root"

sign=()
if [ -n "${ZELVANO_SIGN_CERT:-}${ZELVANO_SIGN_KEY:-}" ]; then
    for variable in ZELVANO_SIGN_CERT ZELVANO_SIGN_KEY; do
        [ -r "${!variable:-}" ] || die "$variable names no readable file"
    done
    sign=(-DZELVANO_SIGN=ON)
fi
if [ -n "${ZELVANO_GPG_KEY:-}" ]; then
    gpg=(gpg --batch --local-user "$ZELVANO_GPG_KEY" --faked-system-time "$signing_time!")
    if [ -n "${ZELVANO_GPG_PASSPHRASE_FILE:-}" ]; then
        gpg+=(--pinentry-mode loopback --passphrase-file "$ZELVANO_GPG_PASSPHRASE_FILE")
    fi
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The tag's tree, unpacked with the commit's time on every file and the
# modes git archive gives them.
tree="$work/zelvano-$version"
mkdir "$tree"
"${archive[@]}" "$tag" | tar -C "$tree" -xpf -

# A release that software centres would not list is no release.
cmake -DMETAINFO="$tree/desktop/de.zelvano.Zelvano.metainfo.xml.in" -DVERSION="$version" -DDATE="$date" \
    -P "$tree/desktop/CheckReleases.cmake" >"$work/releases.log" 2>&1 || die "$(cat "$work/releases.log")"

# The source tarball, by the tag's own script, then the Debian source
# package on top of it.
orig=$(GIT_DIR="$gitdir" "$tree/scripts/release-tarball.sh" "$tag" "$work")
package="$work/package"
mkdir "$package"
cp "$orig" "$package/"
tar -C "$package" -xpJf "$orig"
cp -a "$tree/debian" "$package/zelvano-$version/"
debian_version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
[ "${debian_version%-*}" = "$version" ] ||
    die "debian/changelog's version $debian_version is not of $version"
(cd "$package" && dpkg-source --build "zelvano-$version") >"$work/dpkg-source.log" 2>&1 ||
    die "dpkg-source: $(cat "$work/dpkg-source.log")"

# The Windows program, its installer and its zip, without the tests (and so
# without Wine); signed where asked, at the tag's time.
jobs=${ZELVANO_JOBS:-$(nproc)}
(cd "$tree" && export SOURCE_DATE_EPOCH="$signing_time" &&
    cmake --preset windows -DBUILD_TESTING=OFF -DZELVANO_BENCH=OFF "${sign[@]}" &&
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
written=("${files[@]}" SHA256SUMS)
if [ -n "${ZELVANO_GPG_KEY:-}" ]; then
    rm -f "$directory/SHA256SUMS.asc"
    "${gpg[@]}" --armor --detach-sign --output "$directory/SHA256SUMS.asc" "$directory/SHA256SUMS" \
        >"$work/gpg.log" 2>&1 || die "gpg: $(cat "$work/gpg.log")"
    written+=(SHA256SUMS.asc)
fi
for file in "${written[@]}"; do
    echo "$directory/$file"
done
