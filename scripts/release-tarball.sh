#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the upstream release tarball zelvano_VERSION.orig.tar.xz from a
# commit's tracked files without debian/, and prints its path. The same
# commit always gives the same bytes: git archive writes the entries in tree
# order with the commit's time, owner root and fixed modes, and xz
# compresses in one thread with fixed settings.
# With GIT_DIR it packs from that repository (release.sh runs a tag's own
# copy of this script so).
# Usage: release-tarball.sh [COMMIT [DIRECTORY]]
#   COMMIT     what to pack (default HEAD)
#   DIRECTORY  where the tarball goes (default the current directory)
set -euo pipefail

commit=${1:-HEAD}
directory=$(realpath "${2:-.}")
cd "$(dirname "$0")/.."
git rev-parse --verify --quiet "$commit^{commit}" >/dev/null || {
    echo "release-tarball.sh: no commit '$commit'" >&2
    exit 2
}
# The version stands once, in project() of the top CMakeLists.txt.
version=$(git show "$commit:CMakeLists.txt" |
    sed -n '/^project(zelvano/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p')
[ -n "$version" ] || {
    echo "release-tarball.sh: no VERSION in project() of $commit:CMakeLists.txt" >&2
    exit 1
}
tarball="$directory/zelvano_$version.orig.tar.xz"
# Settings of the caller's git and xz that would change the bytes are pinned.
unset XZ_OPT XZ_DEFAULTS
git -c tar.umask=0022 -c core.autocrlf=false archive --format=tar --prefix="zelvano-$version/" "$commit" \
    -- . ':(exclude)debian' | xz -9 --threads=1 --check=crc64 >"$tarball.tmp"
mv "$tarball.tmp" "$tarball"
echo "$tarball"
