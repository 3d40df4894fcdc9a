#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/release.sh as it stands in the checkout, uncommitted edits
# included, on the checkout's last commit, tagged once in a repository of
# its own and released from three clones of it:
#   first   by the caller, with umask 077, a German locale, a time zone 14
#           hours from UTC, a packager's build flags (dpkg-buildflags), XZ_OPT,
#           SOURCE_DATE_EPOCH, git settings that would change an archive, an
#           edit of the clone's scripts/release-tarball.sh, from a subfolder
#           into a relative folder; signed with a certificate, a key with a
#           passphrase and an OpenPGP key that the test makes itself
#   second  by another user (nobody) with umask 022, where Wine is not
#           there; signed with the same keys
#   plain   by the caller, unsigned
# The first two are the same bytes, each signature verifies (the programs
# also as the installer installs them), the sums list every file, the
# unsigned release has the same source files and no signature, and no
# passphrase is anywhere but in its file. A lightweight tag, one of another
# version and a version without its metainfo entry are refused.
# The other user needs root or sudo without a password; without either the
# test is skipped (exit code 77).
# Usage: release_script.sh SOURCE-DIR
set -euo pipefail
source_dir=$(realpath "$1")

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || {
        echo "SKIP: releasing as another user needs root or sudo without a password"
        exit 77
    }
    as_root=(sudo -n)
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-release-test.XXXXXX")
chmod 755 "$work"
cleanup()
{
    GNUPGHOME="$work/gnupg" gpgconf --kill gpg-agent 2>/dev/null || true
    "${as_root[@]}" rm -rf "$work"
}
trap cleanup EXIT
as_tester=(-c user.name=Test -c user.email=test@example.org)
export ZELVANO_JOBS=4

# The script as it stands in the checkout, where the other user can run it.
mkdir "$work/bin"
install -m 755 "$source_dir/scripts/release.sh" "$work/bin/release.sh"
release=$work/bin/release.sh

commit=$(git -C "$source_dir" rev-parse HEAD)
version=$(git -C "$source_dir" show HEAD:CMakeLists.txt |
    sed -n '/^project(zelvano/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p')
files=("zelvano_$version.orig.tar.xz" "zelvano_$version-1.dsc" "zelvano_$version-1.debian.tar.xz"
    "zelvano-$version-setup.exe" "zelvano-$version-windows-x64.zip")

# The test's own keys, made before the tag, whose time the signatures take:
# a code-signing certificate whose key has a passphrase, and an OpenPGP key
# with the same passphrase.
keys="$work/keys"
mkdir -m 700 "$keys" "$work/gnupg"
passphrase="release-test-passphrase-$RANDOM$RANDOM$RANDOM"
printf '%s' "$passphrase" >"$keys/passphrase"
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -subj "/CN=Zelvano Test" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$keys/key.pem" -passout "file:$keys/passphrase" -out "$keys/cert.pem" >"$work/openssl.log" 2>&1 ||
    fail "openssl: $(cat "$work/openssl.log")"
export GNUPGHOME="$work/gnupg"
gpg --batch --pinentry-mode loopback --passphrase-file "$keys/passphrase" \
    --quick-generate-key "Zelvano Test <test@example.org>" rsa3072 sign 2d >"$work/gpg.log" 2>&1 ||
    fail "gpg: $(cat "$work/gpg.log")"
fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }')
signing=(ZELVANO_SIGN_CERT="$keys/cert.pem" ZELVANO_SIGN_KEY="$keys/key.pem"
    ZELVANO_SIGN_PASSPHRASE_FILE="$keys/passphrase" ZELVANO_GPG_KEY="$fingerprint"
    ZELVANO_GPG_PASSPHRASE_FILE="$keys/passphrase")

# The commit alone, without the checkout's tags (which may hold the version
# already), and its tag, made once so that every clone has the same.
git init -q --bare "$work/origin.git"
git -C "$work/origin.git" fetch -q --no-tags "$source_dir" "HEAD:refs/heads/release"
git -C "$work/origin.git" symbolic-ref HEAD refs/heads/release
git -C "$work/origin.git" "${as_tester[@]}" tag -a "v$version" -m "Zelvano $version" "$commit"
chmod -R a+rX "$work/origin.git"

# The first copy, by the caller, with everything in its environment that
# would change the bytes if it got in.
git clone -q "$work/origin.git" "$work/first"
echo "exit 3 # not the tag's" >>"$work/first/scripts/release-tarball.sh"
mkdir -m 700 "$work/home"
printf '[tar]\n\tumask = 0\n[core]\n\tautocrlf = true\n\tattributesFile = %s\n' "$work/home/attributes" \
    >"$work/home/.gitconfig"
echo "README.md export-ignore" >"$work/home/attributes"
# shellcheck disable=SC2016 # expanded by the inner shell
(cd "$work/first/desktop" && umask 077 && eval "$(dpkg-buildflags --export=sh)" &&
    env "${signing[@]}" HOME="$work/home" LC_ALL=de_DE.UTF-8 TZ=Pacific/Kiritimati XZ_OPT="-9e -T0" \
        SOURCE_DATE_EPOCH=1 TMPDIR="$work/tmp-first" sh -c 'mkdir "$TMPDIR" && exec "$0" "$@"' \
        "$release" "v$version" "../../first files") >"$work/first.log" 2>&1 ||
    fail "release.sh, first copy: $(cat "$work/first.log")"

# The second copy, by another user with the common umask, in a mount
# namespace where Wine is not there: a release needs no Wine. Its keys are
# copies that user can read.
other="$work/other"
mkdir "$other"
cp -a "$keys" "$other/keys"
cp -a "$work/gnupg" "$other/gnupg"
rm -f "$other"/gnupg/S.*
# (a repository of another owner is read only where the user's settings
# trust it)
printf '[safe]\n\tdirectory = %s\n' "$work/origin.git" >"$other/.gitconfig"
"${as_root[@]}" chown -R 65534:65534 "$other"
other_signing=("${signing[@]//$keys/$other/keys}")
# shellcheck disable=SC2016 # expanded by the inner shells
"${as_root[@]}" unshare --mount --propagation private -- sh -c '
    mount --bind /dev/null "$(readlink -f /usr/bin/wine)" && mount -t tmpfs tmpfs /usr/lib/wine &&
    exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"' sh \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$other" TMPDIR="$other" GNUPGHOME="$other/gnupg" \
    LC_ALL=C.UTF-8 ZELVANO_JOBS="$ZELVANO_JOBS" "${other_signing[@]}" \
    sh -c 'umask 022 && cd "$0" && git clone -q "$1" "second copy" && cd "second copy" || exit
        if command -v wine >/dev/null 2>&1 && test -x "$(command -v wine)"; then
            echo "Wine is there" >&2
            exit 1
        fi
        exec "$2" "$3" "../second copy files"' "$other" "$work/origin.git" "$release" "v$version" \
    >"$work/second.log" 2>&1 || fail "release.sh as another user: $(cat "$work/second.log")"
"${as_root[@]}" env GNUPGHOME="$other/gnupg" gpgconf --kill gpg-agent 2>/dev/null || true

# The unsigned copy, by the caller, into an absolute folder.
git clone -q "$work/origin.git" "$work/plain"
(cd "$work/plain" && "$release" "v$version" "$work/plain files") >"$work/plain.log" 2>&1 ||
    fail "release.sh, unsigned: $(cat "$work/plain.log")"

first="$work/first files" second="$other/second copy files" plain="$work/plain files"
expect_files="${files[*]} SHA256SUMS SHA256SUMS.asc"
expect_files=$(tr ' ' '\n' <<<"$expect_files" | LC_ALL=C sort | xargs)
for copy in "$first" "$second"; do
    [ -d "$copy" ] || fail "no release folder $copy"
    got=$(find "$copy" -mindepth 1 -printf '%f\n' | LC_ALL=C sort | xargs)
    [ "$got" = "$expect_files" ] || fail "release files in $copy: got '$got', expected '$expect_files'"
done
for file in "${files[@]}" SHA256SUMS SHA256SUMS.asc; do
    cmp "$first/$file" "$second/$file" || fail "$file differs between the first and the other user's release"
done

# The sums: every release file once, and right.
listed=$(awk '{ print $2 }' "$first/SHA256SUMS" | LC_ALL=C sort | xargs)
expect_listed=$(printf '%s\n' "${files[@]}" | LC_ALL=C sort | xargs)
[ "$listed" = "$expect_listed" ] || fail "SHA256SUMS lists '$listed', expected '$expect_listed'"
(cd "$first" && sha256sum --check --quiet SHA256SUMS) || fail "the sums do not fit the files"
gpg --batch --verify "$first/SHA256SUMS.asc" "$first/SHA256SUMS" >"$work/verify.log" 2>&1 ||
    fail "the sums' signature: $(cat "$work/verify.log")"
grep -q "Good signature from \"Zelvano Test <test@example.org>\"" "$work/verify.log" ||
    fail "the sums' signature: $(cat "$work/verify.log")"

# verify FILE WHAT: FILE carries a valid Authenticode signature of the
# test's certificate.
verify()
{
    osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" >"$work/osslsigncode.log" 2>&1 ||
        fail "$2's signature: $(cat "$work/osslsigncode.log")"
    grep -q "Signature verification: ok" "$work/osslsigncode.log" ||
        fail "$2's signature: $(cat "$work/osslsigncode.log")"
}
# unsigned FILE WHAT: FILE carries no signature.
unsigned()
{
    ! osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" >"$work/osslsigncode.log" 2>&1 ||
        fail "$2 is signed"
}
python3 -m zipfile -e "$first/zelvano-$version-windows-x64.zip" "$work/zip"
python3 -m zipfile -e "$plain/zelvano-$version-windows-x64.zip" "$work/plain-zip"
verify "$first/zelvano-$version-setup.exe" "the installer"
verify "$work/zip/zelvano-$version/zelvano.exe" "the zip's program"
unsigned "$plain/zelvano-$version-setup.exe" "the unsigned release's installer"
unsigned "$work/plain-zip/zelvano-$version/zelvano.exe" "the unsigned release's program"
# The program and the uninstaller as the installer installs them.
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
wine=(setarch "$(uname -m)" -R wine)
"${wine[@]}" wineboot -i >"$work/wine.log" 2>&1
"${wine[@]}" winecfg /v win10 >>"$work/wine.log" 2>&1
"${wine[@]}" "$first/zelvano-$version-setup.exe" /S /CURRENTUSER >>"$work/wine.log" 2>&1 ||
    fail "the signed installer did not install: $(cat "$work/wine.log")"
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Zelvano' -type d)
verify "$installed/zelvano.exe" "the installed program"
verify "$installed/uninstall.exe" "the uninstaller"
cmp "$installed/zelvano.exe" "$work/zip/zelvano-$version/zelvano.exe" ||
    fail "the installer's program is not the zip's"
wineserver -k 2>/dev/null || true

# The unsigned release: the same source files, no signature of the sums.
for file in "${files[@]:0:3}"; do
    cmp "$first/$file" "$plain/$file" || fail "$file differs between the signed and the unsigned release"
done
[ ! -e "$plain/SHA256SUMS.asc" ] || fail "an unsigned release with SHA256SUMS.asc"

# The passphrase is in its file alone: not in any release file, log, build
# or temporary folder.
leaks=$("${as_root[@]}" grep -rlF -- "$passphrase" "$work" | grep -v -e "^$keys/" -e "^$other/keys/" || true)
[ -z "$leaks" ] || fail "the passphrase is written in: $leaks"

# refused: a lightweight tag of the version in either form, an annotated tag
# of another version, and a version without its entry in the metainfo
git clone -q --no-tags "$work/origin.git" "$work/refusals"
cd "$work/refusals"
git tag "v$version"
git tag "$version"
git "${as_tester[@]}" tag -a v0.0.1 -m "not this version"
sed -i "s/^    VERSION $version\$/    VERSION 99.0.0/" CMakeLists.txt
git "${as_tester[@]}" commit -q -a -m "version 99.0.0, without its release entry"
git "${as_tester[@]}" tag -a v99.0.0 -m "Zelvano 99.0.0"
while IFS='|' read -r tag reason; do
    if "$release" "$tag" "$work/refused" >"$work/refused.log" 2>&1; then
        fail "release.sh took the tag $tag"
    fi
    [ ! -e "$work/refused" ] || fail "release.sh wrote files for the tag $tag"
    grep -qF -- "$reason" "$work/refused.log" || fail "$tag refused for another reason: $(cat "$work/refused.log")"
    echo "refused $tag: $(cat "$work/refused.log")"
done <<REFUSED
v$version|'v$version' is no annotated tag
$version|'$version' is no annotated tag
v0.0.1|tag 'v0.0.1' is not the version of its project(), $version
v99.0.0|an entry for 99.0.0
REFUSED
echo "passed"
