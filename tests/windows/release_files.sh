#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows release files as a user gets them, under Wine in a private
# prefix on a private X display: the installer installs silently, as an
# administrator deploys it, leaves the program, the Start-menu entry and the
# uninstall entry, the program starts from that entry, and the uninstaller
# takes everything away again; the zip unpacks to a folder whose program
# starts.
# Usage: release_files.sh installer SETUP.EXE VERSION
#        release_files.sh zip ZIP VERSION
source "$(dirname "$0")/lib.sh"
mode=$1
file=$(realpath "$2")
version=$3

# No menu entries on the Linux desktop for the Start-menu entries.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
start_wine
"$wineserver" -w

# unix_path WINDOWS-PATH: the path in the prefix.
unix_path()
{
    "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r\0'
}

# windows_path PATH: the path as Windows programs see it.
windows_path()
{
    "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r\0'
}

# folder_of WINDOWS-VARIABLE: the folder that a Windows environment variable
# names, as a path in the prefix.
folder_of()
{
    unix_path "$("$wine" cmd /d /c "echo %$1%" 2>/dev/null | tr -d '\r')"
}

# the_window: prints the id of the program's main window, by its caption.
the_window()
{
    xdotool search --all --onlyvisible --name "^${CAPTION}\$" 2>/dev/null | head -n 1
}

# sees_window: succeeds while the program's main window is shown.
sees_window()
{
    [ -n "$(the_window)" ]
}

# run_and_close PROGRAM ARGS...: starts the program under Wine, waits for
# its window, closes it as a user does, and waits for the program to end
# with exit code 0 and for Wine to end.
run_and_close()
{
    start_app "$wine" "$@"
    wait_until 60 sees_window || fail "no window '$CAPTION': $(cat "$WORK/app.log")"
    local window
    window=$(the_window)
    expect "map state" "$(map_state "$window")" IsViewable
    close_with_alt_f4 "$window"
    wait_until 20 sh -c "! xdotool search --all --onlyvisible --name '^${CAPTION}\$'" ||
        fail "the window did not close"
    expect_exit_code "$APP_PID" 0
    "$wineserver" -w
}

# tree: every path in the prefix's C: drive, one a line, sorted.
tree()
{
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort)
}

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvano'

# uninstall_value NAME: prints a value of the uninstall entry.
uninstall_value()
{
    "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

case $mode in
installer)
    tree >"$WORK/before"
    programs=$(folder_of LOCALAPPDATA)/Programs
    folder=$programs/Zelvano
    start_menu=$(folder_of APPDATA)/Microsoft/Windows/Start\ Menu/Programs
    link="$start_menu/Zelvano.lnk"
    # Windows starts it without asking for administrator rights.
    manifest=$(wrestool -x --raw --type=24 "$file")
    grep -q '<requestedExecutionLevel level="asInvoker"' <<<"$manifest" ||
        fail "the installer asks for more than the user's rights: $manifest"
    "$wine" "$file" /S >"$WORK/setup.log" 2>&1 || fail "the installer failed: $(cat "$WORK/setup.log")"
    "$wineserver" -w
    tree >"$WORK/installed"
    outside=$(diff "$WORK/before" "$WORK/installed" | sed -n 's/^> //p' | grep -v '^\./users/[^/]*/' || true)
    [ -z "$outside" ] || fail "installed outside the user's own folders: $outside"

    expect "installed files" "$(find "$folder" -mindepth 1 -printf '%f\n' | LC_ALL=C sort | xargs)" "LICENSE.txt README.txt uninstall.exe zelvano.exe"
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
PYTHON
    exe_path=$(windows_path "$folder/zelvano.exe")
    expect "Start-menu entry's target" "$(sed -n 1p "$WORK/link")" "$exe_path"
    expect "Start-menu entry's icon" "$(sed -n 2p "$WORK/link")" "$exe_path,0"
    expect "uninstall entry's name" "$(uninstall_value DisplayName)" "Zelvano"
    expect "uninstall entry's version" "$(uninstall_value DisplayVersion)" "$version"
    expect "uninstall entry's publisher" "$(uninstall_value Publisher)" "Zelvano"
    expect "uninstall entry's icon" "$(uninstall_value DisplayIcon)" "$exe_path,0"

    # Started as the user starts it: the Start-menu entry opened by the shell.
    run_and_close start /wait "$(windows_path "$link")"

    # Removed as the programs' list removes it without asking.
    quiet=$(uninstall_value QuietUninstallString)
    expect "quiet uninstall" "$quiet" "\"$(windows_path "$folder")\\uninstall.exe\" /S"
    uninstaller=${quiet#\"}
    "$wine" "$(unix_path "${uninstaller%%\"*}")" /S >"$WORK/uninstall.log" 2>&1 ||
        fail "the uninstaller failed: $(cat "$WORK/uninstall.log")"
    # The uninstaller runs as a copy of itself in the temporary folder, so
    # that it can remove its own file; it has ended when Wine has.
    "$wineserver" -w
    [ ! -e "$folder" ] || fail "the program's folder is left: $(ls -A "$folder")"
    [ ! -e "$link" ] || fail "the Start-menu entry is left"
    ! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left"
    # NSIS has that copy deleted at the next start of Windows, which Wine
    # does, but its empty folder stays (as it does on Windows, where a user
    # without administrator rights cannot have files deleted at the start);
    # the temporary folder's cleanup removes it. Nothing else may be left.
    "$wine" wineboot -r >>"$WORK/wineboot.log" 2>&1
    "$wineserver" -w
    tree >"$WORK/after"
    left=$(diff "$WORK/before" "$WORK/after" | sed -n 's/^> //p' | grep -Ev '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp$' || true)
    [ -z "$left" ] || fail "left behind: $left"
    grep -Fxv -f "$WORK/after" "$WORK/before" >"$WORK/gone" && fail "removed what was there before: $(cat "$WORK/gone")"
    ;;
zip)
    # One folder named for the version, and the three files in it.
    listing=$(python3 -m zipfile -l "$file" | tail -n +2 | cut -d' ' -f1 | xargs)
    expect "zip contents" "$listing" \
        "zelvano-$version/zelvano.exe zelvano-$version/LICENSE.txt zelvano-$version/README.txt"
    unpacked=$(folder_of USERPROFILE)/Downloads
    python3 -m zipfile -e "$file" "$unpacked"
    # A byte-order mark for editors that would not take UTF-8 otherwise,
    # and Windows' line ends.
    expect "read-me's first line" "$(head -n 1 "$unpacked/zelvano-$version/README.txt" | od -An -c | xargs)" \
        "$(printf '\357\273\277Zelvano %s\r\n' "$version" | od -An -c | xargs)"
    run_and_close "$unpacked/zelvano-$version/zelvano.exe"
    ;;
*) fail "unknown mode '$mode' (installer, zip)" ;;
esac
echo "passed"
