# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests of the installer and the zip: a prefix of Windows 10
# on a private display, the paths and registry entries an installation
# leaves, the program started and closed as a user does, and the installer's
# dialogs, read by tests/windows/InstallerProbe.cpp and clicked on the
# display. Needs INSTALLER_PROBE for the dialogs and commands.
# shellcheck shell=bash

# shellcheck source=tests/windows/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# No menu entries on the Linux desktop for the Start-menu entries.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
USER_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvano'
MACHINE_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvano'

# start_windows_10: the display, window manager and prefix of start_wine, as
# Windows 10 (Debian's Wine makes Windows 7 prefixes, on which the installer
# refuses to run).
start_windows_10()
{
    start_wine
    "$wine" winecfg /v win10
    "$wineserver" -w
}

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

# registry_value KEY NAME: prints a value of a registry key.
registry_value()
{
    "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# has_key KEY: succeeds where the registry key is there.
has_key()
{
    "$wine" reg query "$1" >/dev/null 2>&1
}

# tree: every path in the prefix's C: drive but Windows' own folder, one a
# line with its size and time, sorted.
tree()
{
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -printf '%p %s %T@\n' | LC_ALL=C sort)
}

# state: what an installation changes: the C: drive but the temporary
# folders, and both entries.
state()
{
    local key
    tree | grep -v '^\./users/[^/]*/Temp[ /]'
    for key in "$USER_KEY" "$MACHINE_KEY"; do
        { "$wine" reg query "$key" /s 2>&1 || true; } | tr -d '\r'
    done
}

# expect_unchanged WHAT BEFORE-FILE: fails where the state differs from the
# one saved in the file.
expect_unchanged()
{
    state >"$WORK/now"
    diff "$2" "$WORK/now" >"$WORK/changes" || fail "$1 changed: $(cat "$WORK/changes")"
}

# expect_nothing_left WHAT BEFORE-FILE: fails where a path or entry is
# there that was not in the saved state, or is gone (folders' times may
# differ).
expect_nothing_left()
{
    state | sed 's/ [0-9]* [0-9.]*$//' >"$WORK/now"
    sed 's/ [0-9]* [0-9.]*$//' "$2" | diff - "$WORK/now" >"$WORK/changes" ||
        fail "$1 left: $(cat "$WORK/changes")"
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

# start_program PROGRAM ARGS...: starts the program under Wine and waits for
# its window; PROGRAM_PID is then Wine's process.
start_program()
{
    "$wine" "$@" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    PIDS+=("$PROGRAM_PID")
    wait_until 60 sees_window || fail "no window '$CAPTION': $(cat "$WORK/program.log")"
}

# close_program: closes the program's window as a user does and waits for
# the program to end with exit code 0.
close_program()
{
    local window
    window=$(the_window)
    expect "map state" "$(map_state "$window")" IsViewable
    close_with_alt_f4 "$window"
    wait_until 20 sh -c "! xdotool search --all --onlyvisible --name '^${CAPTION}\$'" ||
        fail "the window did not close"
    expect_exit_code "$PROGRAM_PID" 0
}

# run_command COMMANDLINE: runs a Windows command line as a deployment tool
# does, waits for it, and sets CODE to its exit code and TOOK to its
# seconds; fails where a program it started still runs once it has
# returned.
run_command()
{
    local output
    CODE=0
    output=$("$wine" "$INSTALLER_PROBE" run "$1" 2>&1 | tr -d '\r') || CODE=$?
    # shellcheck disable=SC2034 # read by the scripts that source this file
    TOOK=$(sed -n 's/^seconds //p' <<<"$output")
    ! grep -q '^running ' <<<"$output" || fail "'$1' returned while it still ran: $output"
}

# run_silent PROGRAM ARGS...: runs a Windows program, waits for it, and sets
# CODE to its exit code.
run_silent()
{
    CODE=0
    "$wine" "$@" >"$WORK/run.log" 2>&1 || CODE=$?
}

# expect_code WHAT CODE: CODE must be the last run's exit code.
expect_code()
{
    expect "$1's exit code" "$CODE" "$2"
}

# dialogs: what the probe reads of the shown dialogs, into DIALOGS.
dialogs()
{
    DIALOGS=$("$wine" "$INSTALLER_PROBE" dialogs 2>/dev/null | tr -d '\r')
}

# shows TEXT...: succeeds once shown controls have each of the texts.
shows()
{
    local text
    dialogs
    for text in "$@"; do
        [ -n "$(control_line "$text")" ] || return 1
    done
}

# wait_shows TEXT...: waits until shown controls have each of the texts.
wait_shows()
{
    wait_until 60 shows "$@" || fail "never shown: $*; shown: $DIALOGS"
}

# control_line TEXT: the probe's line of the shown control with that text.
control_line()
{
    grep -F -- " \"$1\" " <<<"$DIALOGS" | grep '^control ' | head -n 1
}

# dialog_of TEXT: the handle of the dialog that shows a control with the text.
dialog_of()
{
    control_line "$1" | cut -d' ' -f2
}

# click TEXT: clicks into the middle of the shown button with that text.
click()
{
    local x y w h
    dialogs
    read -r x y w h <<<"$(control_line "$1" | sed 's/^.*" \([-0-9]*\) \([-0-9]*\) \([-0-9]*\) \([-0-9]*\).*$/\1 \2 \3 \4/')"
    [ -n "$h" ] || fail "no button '$1' in: $DIALOGS"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# gone TEXT: succeeds once no shown control has the text.
gone()
{
    dialogs
    [ -z "$(control_line "$1")" ]
}

# dialog_gone HANDLE: succeeds once the dialog of that handle is not shown.
dialog_gone()
{
    dialogs
    ! grep -q "^dialog $1 " <<<"$DIALOGS"
}

# unticked TEXT: succeeds once the shown box with that text is not ticked.
unticked()
{
    dialogs
    [ -n "$(control_line "$1")" ] && ! control_line "$1" | grep -q ' checked$'
}

# start_setup PROGRAM ARGS...: starts an installer or uninstaller for a user
# to answer; SETUP_PID is then Wine's process.
start_setup()
{
    "$wine" "$@" >"$WORK/setup.log" 2>&1 &
    SETUP_PID=$!
    PIDS+=("$SETUP_PID")
}

# expect_setup_code CODE: the started installer must end with CODE.
expect_setup_code()
{
    wait_exit 60 "$SETUP_PID" || fail "the installer did not end; shown: $(dialogs && echo "$DIALOGS")"
    expect "the installer's exit code" "$EXIT_CODE" "$1"
}
