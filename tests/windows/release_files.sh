#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release files as a user gets them, under Wine in a private
# prefix on a private X display: the installer installs silently for the
# current user, leaves the program with its licence, read-me and notices,
# the Start-menu entry and the uninstall entry, the program starts from that
# entry, and the entry's quiet uninstall takes everything away again before
# it returns; the zip unpacks to a folder whose program starts.
# Usage: release_files.sh installer SETUP.EXE VERSION INSTALLER-PROBE
#        release_files.sh zip ZIP VERSION
source "$(dirname "$0")/release_lib.sh"
mode=$1
file=$(realpath "$2")
version=$3
INSTALLER_PROBE=${4:+$(realpath "$4")}
start_windows_10

# run_and_close PROGRAM ARGS...: starts the program under Wine, waits for
# its window, closes it as a user does, and waits for the program to end
# with exit code 0 and for Wine to end.
run_and_close()
{
    start_program "$@"
    close_program
    "$wineserver" -w
}

# paths: every path in the prefix's C: drive, one a line, sorted.
paths()
{
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort)
}

# uninstall_value NAME: prints a value of the uninstall entry.
uninstall_value()
{
    registry_value "$USER_KEY" "$1"
}

case $mode in
installer)
    paths >"$WORK/before"
    programs=$(folder_of LOCALAPPDATA)/Programs
    folder=$programs/Zelvano
    start_menu=$(folder_of APPDATA)/Microsoft/Windows/Start\ Menu/Programs
    link="$start_menu/Zelvano.lnk"
    # Windows starts it without asking for administrator rights.
    manifest=$(wrestool -x --raw --type=24 "$file")
    grep -q '<requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
        fail "the installer asks for more than the user's rights: $manifest"
    today=$(date +%Y%m%d)
    "$wine" "$file" /S /CURRENTUSER >"$WORK/setup.log" 2>&1 || fail "the installer failed: $(cat "$WORK/setup.log")"
    "$wineserver" -w
    installed_on="$today $(date +%Y%m%d)"
    paths >"$WORK/installed"
    outside=$(diff "$WORK/before" "$WORK/installed" | sed -n 's/^> //p' | grep -v '^\./users/[^/]*/' || true)
    [ -z "$outside" ] || fail "installed outside the user's own folders: $outside"

    expect "installed files" "$(find "$folder" -mindepth 1 -printf '%f\n' | LC_ALL=C sort | xargs)" \
        "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt uninstall.exe zelvano.exe"
    [ -f "$link" ] || fail "no Start-menu entry in $start_menu: $(ls "$start_menu")"
    # The entry starts the installed program and shows its icon.
    python3 - "$link" >"$WORK/link" <<'PYTHON' || fail "unreadable Start-menu entry"
import struct, sys
data = open(sys.argv[1], "rb").read()
flags, = struct.unpack_from("<I", data, 20)
icon_index, = struct.unpack_from("<i", data, 56)
at = 76
if flags & 0x01:  # HasLinkTargetIDList
    at += 2 + struct.unpack_from("<H", data, at)[0]
target = ""
if flags & 0x02:  # HasLinkInfo: LocalBasePath, in the ANSI code page
    size, _, _, _, base = struct.unpack_from("<IIIII", data, at)
    target = data[at + base:data.index(b"\0", at + base)].decode("latin-1")
    at += size
strings = []
for bit in (0x04, 0x08, 0x10, 0x20, 0x40):  # name, path, folder, arguments, icon
    text = ""
    if flags & bit:
        count, = struct.unpack_from("<H", data, at)
        text = data[at + 2:at + 2 + 2 * count].decode("utf-16-le").rstrip("\0")
        at += 2 + 2 * count
    strings.append(text)
print(target)
print(f"{strings[4]},{icon_index}")
print(strings[0])
PYTHON
    exe_path=$(windows_path "$folder/zelvano.exe")
    expect "Start-menu entry's target" "$(sed -n 1p "$WORK/link")" "$exe_path"
    expect "Start-menu entry's icon" "$(sed -n 2p "$WORK/link")" "$exe_path,0"
    # The description Explorer shows beside it, in the installer's language.
    expect "Start-menu entry's description" "$(sed -n 3p "$WORK/link")" \
        "Convert integers to hexadecimal and binary notation"
    expect "uninstall entry's name" "$(uninstall_value DisplayName)" "Zelvano"
    expect "uninstall entry's version" "$(uninstall_value DisplayVersion)" "$version"
    expect "uninstall entry's publisher" "$(uninstall_value Publisher)" "Zelvano"
    expect "uninstall entry's icon" "$(uninstall_value DisplayIcon)" "$exe_path,0"
    # The size in KiB that Settings > Apps shows, and the day of the install.
    bytes=$(find "$folder" -type f -printf '%s\n' | paste -sd+ | bc)
    expect "uninstall entry's size" "$(($(uninstall_value EstimatedSize)))" "$((bytes / 1024))"
    date=$(uninstall_value InstallDate)
    grep -qw -- "$date" <<<"$installed_on" || fail "uninstall entry's date: got '$date', expected one of $installed_on"

    # Started as the user starts it: the Start-menu entry opened by the shell.
    run_and_close start /wait "$(windows_path "$link")"

    # Removed as a deployment tool removes it: the entry's quiet command,
    # which returns once everything is gone.
    quiet=$(uninstall_value QuietUninstallString)
    run_command "$quiet"
    expect_code "the quiet uninstall" 0
    echo "quiet uninstall: $quiet: $TOOK s"
    [ ! -e "$folder" ] || fail "the program's folder is left: $(ls -A "$folder")"
    [ ! -e "$programs" ] || fail "the per-user program folder is left: $(ls -A "$programs")"
    [ ! -e "$link" ] || fail "the Start-menu entry is left"
    ! has_key "$USER_KEY" || fail "the uninstall entry is left"
    # Nothing else may be left, not even in the temporary folder, once Wine
    # has done what was left for the next start of Windows.
    "$wineserver" -w
    "$wine" wineboot -r >>"$WORK/wineboot.log" 2>&1
    "$wineserver" -w
    paths >"$WORK/after"
    left=$(diff "$WORK/before" "$WORK/after" | sed -n 's/^> //p' || true)
    [ -z "$left" ] || fail "left behind: $left"
    grep -Fxv -f "$WORK/after" "$WORK/before" >"$WORK/gone" && fail "removed what was there before: $(cat "$WORK/gone")"
    ;;
zip)
    # One folder named for the version, and the three files in it.
    listing=$(python3 -m zipfile -l "$file" | tail -n +2 | cut -d' ' -f1 | xargs)
    expect "zip contents" "$listing" "zelvano-$version/zelvano.exe zelvano-$version/LICENSE.txt \
zelvano-$version/README.txt zelvano-$version/THIRD-PARTY-NOTICES.txt"
    unpacked=$(folder_of USERPROFILE)/Downloads
    python3 -m zipfile -e "$file" "$unpacked"
    # A byte-order mark for editors that would not take UTF-8 otherwise,
    # and Windows' line ends.
    expect "read-me's first line" "$(head -n 1 "$unpacked/zelvano-$version/README.txt" | od -An -c | xargs)" \
        "$(printf '\357\273\277Zelvano %s\r\n' "$version" | od -An -c | xargs)"
    # Where the Corresponding Source is, in both languages: the source
    # tarball beside the release files, and the tag.
    readme=$(tr -d '\r' <"$unpacked/zelvano-$version/README.txt" | tr '\n' ' ')
    for text in "veröffentlicht das Projekt mit dieser Version, neben ihren Dateien, als zelvano_$version.orig.tar.xz" \
        "Git-Archiv als Tag v$version" "is published with this version, beside its files, as zelvano_$version.orig.tar.xz" \
        "repository as the tag v$version"; do
        grep -qF -- "$text" <<<"$readme" || fail "the read-me does not say: $text"
    done
    # Every notice that the parts linked into the program ask for.
    notices=$(tr -d '\r' <"$unpacked/zelvano-$version/THIRD-PARTY-NOTICES.txt")
    for text in "License: ZPL-2.1" "Copyright: 2009-2016 the mingw-w64 project" "License: Lucent" \
        "Copyright: 1997-2001 Lucent Technologies" "License: expat" "Copyright: 2011-2016 mingw-w64 project" \
        "License: BSD-3-clause-Lockless" "GCC RUNTIME LIBRARY EXCEPTION" "Hewlett-Packard Company" \
        "Silicon Graphics Computer Systems, Inc."; do
        grep -qF -- "$text" <<<"$notices" || fail "the third-party notices lack: $text"
    done
    run_and_close "$unpacked/zelvano-$version/zelvano.exe"
    ;;
*) fail "unknown mode '$mode' (installer, zip)" ;;
esac
echo "passed"
