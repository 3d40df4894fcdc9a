#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installer as users and administrators meet it, under Wine in a private
# prefix of Windows 10 on a private X display, one case a run:
#   machine              for all users by an administrator, beside a
#                        per-user copy; refused without the rights
#   running_silent       a running Zelvano (or a file of it in use) during a
#                        silent install, upgrade, reinstall and quiet
#                        uninstall: exit code 2 and nothing changed; done
#                        once it is closed
#   running_interactive  the same through the dialogs: named, Retry and
#                        Cancel, never a success while it runs
#   second_folder        an install into another folder moves the copy
#   windows_version      a Windows older than 10 1607 refused
#   languages            German for German, English for any other language;
#                        the licence shown, not to be accepted
# Interactive cases click the installer's real dialogs, waiting for each by
# its texts.
# Usage: installer.sh CASE SETUP.EXE EARLIER-SETUP.EXE INSTALLER-PROBE VERSION
#   EARLIER-SETUP.EXE  the same installer as version 0.9.0, to upgrade from
source "$(dirname "$0")/release_lib.sh"
case=$1
setup=$(realpath "$2")
earlier=$(realpath "$3")
INSTALLER_PROBE=$(realpath "$4")
version=$5

start_windows_10
user_folder=$(folder_of LOCALAPPDATA)/Programs/Zelvano
user_menu=$(folder_of APPDATA)/Microsoft/Windows/Start\ Menu/Programs
machine_folder=$(folder_of ProgramFiles)/Zelvano
machine_menu=$(folder_of ProgramData)/Microsoft/Windows/Start\ Menu/Programs
state >"$WORK/empty"

# expect_installed FOLDER MENU KEY VERSION: the program's files in the
# folder, its Start-menu entry and its uninstall entry of that version.
expect_installed()
{
    expect "files in $1" "$(find "$1" -mindepth 1 -printf '%f\n' 2>&1 | LC_ALL=C sort | xargs)" \
        "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt uninstall.exe zelvano.exe"
    [ -f "$2/Zelvano.lnk" ] || fail "no Start-menu entry in $2"
    expect "entry's folder" "$(registry_value "$3" InstallLocation)" "$(windows_path "$1")"
    expect "entry's version" "$(registry_value "$3" DisplayVersion)" "$4"
}

# expect_removed FOLDER MENU KEY: none of it left.
expect_removed()
{
    [ ! -e "$1" ] || fail "$1 is left: $(ls -A "$1")"
    [ ! -e "$2/Zelvano.lnk" ] || fail "the Start-menu entry in $2 is left"
    ! has_key "$3" || fail "the entry $3 is left"
}

# quiet_uninstall KEY [limited]: runs the entry's quiet uninstall command, as
# an administrator or, with limited, without the rights.
quiet_uninstall()
{
    local command
    command=$(registry_value "$1" QuietUninstallString)
    [ -n "$command" ] || fail "no quiet uninstall command in $1"
    if [ "${2:-}" = limited ]; then
        CODE=0
        "$wine" "$INSTALLER_PROBE" limited "$command" >"$WORK/run.log" 2>&1 || CODE=$?
    else
        run_command "$command"
        echo "quiet uninstall of $1: exit code $CODE after $TOOK s"
    fi
}

# limited PROGRAM ARGS...: runs a Windows program without an administrator's
# rights and sets CODE to its exit code.
limited()
{
    CODE=0
    "$wine" "$INSTALLER_PROBE" limited "$(windows_path "$1") ${*:2}" >"$WORK/run.log" 2>&1 || CODE=$?
}

case $case in
machine)
    # Run by an administrator (Wine's processes have the rights), the
    # installer installs for all users.
    run_silent "$setup" /S
    expect_code "an administrator's silent install" 0
    expect_installed "$machine_folder" "$machine_menu" "$MACHINE_KEY" "$version"
    ! has_key "$USER_KEY" || fail "a per-user entry besides the machine's"
    written=$(diff "$WORK/empty" <(state) | grep "^> \./users/" || true)
    [ -z "$written" ] || fail "written into a user's folders: $written"
    expect "the machine's quiet uninstall" "$(registry_value "$MACHINE_KEY" QuietUninstallString)" \
        "\"C:\\windows\\system32\\cmd.exe\" /d /v:off /s /c \"\"C:\\Program Files\\Zelvano\\uninstall.exe\" /S /ALLUSERS _?=C:\\Program Files\\Zelvano& if errorlevel 1 (exit /b 2) else (del /f /q \"C:\\Program Files\\Zelvano\\uninstall.exe\" & rmdir \"C:\\Program Files\\Zelvano\" 2>nul & if exist \"C:\\Program Files\\Zelvano\\uninstall.exe\" (exit /b 2) else (exit /b 0))\""

    # Without the rights: for all users refused; by default for the user,
    # with an entry of its own beside the machine's.
    state >"$WORK/before"
    limited "$setup" /S /ALLUSERS
    expect_code "a silent install for all users without the rights" 2
    expect_unchanged "a refused install for all users" "$WORK/before"
    limited "$setup" /S
    expect_code "a silent install without the rights" 0
    expect_installed "$user_folder" "$user_menu" "$USER_KEY" "$version"
    expect_installed "$machine_folder" "$machine_menu" "$MACHINE_KEY" "$version"

    # Interactively without the rights, for all users: the installer asks
    # Windows for them once, and stops where it still has not got them
    # (Wine never gives them to a process without them).
    state >"$WORK/before"
    start_setup "$INSTALLER_PROBE" limited "$(windows_path "$setup")"
    wait_shows "&Next >"
    click "&Next >"
    wait_shows "Just for &me (no administrator rights needed)" \
        "For &all users of this computer (needs administrator rights)"
    grep -q '"Just for &me (no administrator rights needed)" .* checked$' <<<"$DIALOGS" ||
        fail "not for the user alone by default: $DIALOGS"
    click "For &all users of this computer (needs administrator rights)"
    click "&Next >"
    wait_shows "Installing for all users needs administrator rights."
    click "OK"
    expect_setup_code 2
    expect_unchanged "an install for all users without the rights" "$WORK/before"

    # The machine's copy: not removed while it runs, nor without the rights.
    start_program "$(windows_path "$machine_folder/zelvano.exe")"
    state >"$WORK/before"
    quiet_uninstall "$MACHINE_KEY"
    expect_code "the machine's quiet uninstall while it runs" 2
    expect_unchanged "a refused uninstall" "$WORK/before"
    close_program
    state >"$WORK/before"
    quiet_uninstall "$MACHINE_KEY" limited
    expect_code "the machine's quiet uninstall without the rights" 2
    expect_unchanged "an uninstall without the rights" "$WORK/before"
    quiet_uninstall "$MACHINE_KEY"
    expect_code "the machine's quiet uninstall" 0
    expect_removed "$machine_folder" "$machine_menu" "$MACHINE_KEY"
    expect_installed "$user_folder" "$user_menu" "$USER_KEY" "$version"
    quiet_uninstall "$USER_KEY" limited
    expect_code "the user's quiet uninstall" 0
    expect_removed "$user_folder" "$user_menu" "$USER_KEY"
    expect_nothing_left "installed and removed again" "$WORK/empty"
    ;;
running_silent)
    # A first install into a folder where a copy of Zelvano runs (unpacked
    # there from the zip, say).
    run_silent "$setup" /S /CURRENTUSER '/D=C:\Unpacked'
    expect_code "an install elsewhere" 0
    mkdir -p "$user_folder"
    cp "$(unix_path 'C:\Unpacked\zelvano.exe')" "$user_folder/"
    quiet_uninstall "$USER_KEY"
    expect_code "its quiet uninstall" 0
    start_program "$(windows_path "$user_folder/zelvano.exe")"
    state >"$WORK/before"
    run_silent "$setup" /S /CURRENTUSER
    expect_code "an install while Zelvano runs in its folder" 2
    expect_unchanged "a refused install" "$WORK/before"
    close_program
    rm -r "$user_folder"

    run_silent "$earlier" /S /CURRENTUSER
    expect_code "the earlier version's install" 0
    start_program "$(windows_path "$user_folder/zelvano.exe")"
    state >"$WORK/before"
    run_silent "$setup" /S /CURRENTUSER
    expect_code "an upgrade while Zelvano runs" 2
    expect_unchanged "a refused upgrade" "$WORK/before"
    run_silent "$earlier" /S /CURRENTUSER
    expect_code "a reinstall while Zelvano runs" 2
    expect_unchanged "a refused reinstall" "$WORK/before"
    quiet_uninstall "$USER_KEY"
    expect_code "a quiet uninstall while Zelvano runs" 2
    expect_unchanged "a refused uninstall" "$WORK/before"
    close_program
    # Nor while another file of it is held open by a program that shares
    # it with nobody.
    state >"$WORK/before"
    "$wine" "$INSTALLER_PROBE" hold "$(windows_path "$user_folder/README.txt")" >"$WORK/hold.log" 2>&1 &
    hold_pid=$!
    PIDS+=("$hold_pid")
    wait_until 30 grep -q held "$WORK/hold.log" || fail "the file is not held: $(cat "$WORK/hold.log")"
    quiet_uninstall "$USER_KEY"
    expect_code "a quiet uninstall while a file is in use" 2
    run_silent "$setup" /S /CURRENTUSER
    expect_code "an upgrade while a file is in use" 2
    expect_unchanged "a refused uninstall and upgrade" "$WORK/before"
    kill "$hold_pid"
    wait "$hold_pid" 2>/dev/null || true
    run_silent "$setup" /S /CURRENTUSER
    expect_code "the upgrade" 0
    expect_installed "$user_folder" "$user_menu" "$USER_KEY" "$version"
    quiet_uninstall "$USER_KEY"
    expect_code "the quiet uninstall" 0
    expect_removed "$user_folder" "$user_menu" "$USER_KEY"
    ;;
running_interactive)
    # In German, as a German user meets it.
    export LC_ALL=de_DE.UTF-8
    running="Zelvano läuft noch:\\n$(windows_path "$user_folder/zelvano.exe")\\n\\nSchließen Sie Zelvano und wählen Sie dann Wiederholen."
    run_silent "$earlier" /S /CURRENTUSER
    expect_code "the earlier version's install" 0
    start_program "$(windows_path "$user_folder/zelvano.exe")"
    state >"$WORK/before"
    # The upgrade names the running program; Retry asks again while it
    # runs; Cancel stops with nothing changed and no success shown.
    for answer in cancel close; do
        start_setup "$setup" /CURRENTUSER
        wait_shows "&Weiter >"
        click "&Weiter >"
        wait_shows "&Installieren"
        click "&Installieren"
        wait_shows "$running" "&Wiederholen" "Abbrechen"
        box=$(dialog_of "$running")
        if [ "$answer" = cancel ]; then
            click "&Wiederholen"
            wait_until 30 dialog_gone "$box" || fail "the box stayed after Retry"
            wait_shows "$running"
            [ "$(dialog_of "$running")" != "$box" ] || fail "Retry did not ask again: $box, $DIALOGS"
            click "Abbrechen"
            wait_shows "Abbruch der Installation" "Die Installation wurde nicht vollständig abgeschlossen." \
                "Es wurde nichts geändert."
            if shows "Die Installation wurde erfolgreich abgeschlossen."; then
                fail "a success shown for a cancelled upgrade: $DIALOGS"
            fi
            click "Abbrechen"
            expect_setup_code 2
            expect_unchanged "a cancelled upgrade" "$WORK/before"
        else
            close_program
            click "&Wiederholen"
            wait_shows "&Fertigstellen" "Zelvano ausführen"
            # Not started again from the installer.
            click "Zelvano ausführen"
            wait_until 10 unticked "Zelvano ausführen" || fail "the finish page's box stays ticked"
            click "&Fertigstellen"
            expect_setup_code 0
            expect_installed "$user_folder" "$user_menu" "$USER_KEY" "$version"
        fi
    done

    # The uninstall as Settings > Apps starts it: named, Cancel keeps
    # everything, Retry once Zelvano is closed removes everything.
    uninstall=$(registry_value "$USER_KEY" UninstallString)
    uninstaller=${uninstall#\"}
    uninstaller=${uninstaller%%\"*}
    expect "the entry's uninstall" "$uninstall" "\"$uninstaller\" /CURRENTUSER"
    start_program "${uninstaller%\\uninstall.exe}\\zelvano.exe"
    state >"$WORK/before"
    for answer in cancel close; do
        start_setup "$uninstaller" /CURRENTUSER
        wait_shows "&Deinstallieren"
        click "&Deinstallieren"
        wait_shows "$running" "&Wiederholen" "Abbrechen"
        if [ "$answer" = cancel ]; then
            click "Abbrechen"
            wait_shows "Abbruch der Deinstallation" "Die Deinstallation wurde nicht vollständig abgeschlossen." \
                "Es wurde nichts geändert."
            click "Abbrechen"
            wait_until 30 gone "Abbruch der Deinstallation" || fail "the uninstaller did not end"
            expect_unchanged "a cancelled uninstall" "$WORK/before"
        else
            close_program
            click "&Wiederholen"
            wait_shows "Die Deinstallation wurde erfolgreich abgeschlossen." "&Beenden"
            click "&Beenden"
            wait_until 30 gone "&Beenden" || fail "the uninstaller did not end"
            "$wineserver" -w
            expect_removed "$user_folder" "$user_menu" "$USER_KEY"
        fi
    done
    ;;
second_folder)
    first='C:\Apps\Zelvano' second='C:\Tools\Zelvano' third='C:\Tools & Co\Zelvano'
    run_silent "$setup" /S /CURRENTUSER "/D=$first"
    expect_code "the first install" 0
    expect_installed "$(unix_path "$first")" "$user_menu" "$USER_KEY" "$version"
    start_program "$first\\zelvano.exe"
    state >"$WORK/before"
    run_silent "$setup" /S /CURRENTUSER "/D=$second"
    expect_code "an install elsewhere while the first copy runs" 2
    expect_unchanged "a refused install elsewhere" "$WORK/before"
    close_program
    run_silent "$setup" /S /CURRENTUSER "/D=$second"
    expect_code "an install elsewhere" 0
    [ ! -e "$(unix_path "$first")" ] || fail "the first copy is left: $(ls -A "$(unix_path "$first")")"
    expect_installed "$(unix_path "$second")" "$user_menu" "$USER_KEY" "$version"
    ! has_key "$MACHINE_KEY" || fail "an entry for all users"
    # A folder whose name cmd.exe would misread: moved too, and NSIS's own
    # quiet uninstall, which goes on after it has returned.
    # (/D= as Windows passes it, without quotes, as the last argument)
    run_command "\"$(windows_path "$setup")\" /S /CURRENTUSER /D=$third"
    expect_code "an install into '$third'" 0
    [ ! -e "$(unix_path "$second")" ] || fail "the second copy is left: $(ls -A "$(unix_path "$second")")"
    expect_installed "$(unix_path "$third")" "$user_menu" "$USER_KEY" "$version"
    expect "the quiet uninstall" "$(registry_value "$USER_KEY" QuietUninstallString)" \
        "\"$third\\uninstall.exe\" /S /CURRENTUSER"
    CODE=0
    output=$("$wine" "$INSTALLER_PROBE" run "$(registry_value "$USER_KEY" QuietUninstallString)" | tr -d '\r') ||
        CODE=$?
    expect_code "the quiet uninstall" 0
    grep -q '^running ' <<<"$output" || fail "NSIS's own uninstall did not go on: $output"
    "$wineserver" -w
    expect_removed "$(unix_path "$third")" "$user_menu" "$USER_KEY"
    expect_nothing_left "installed, moved and removed" "$WORK/empty"
    ;;
windows_version)
    version_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
    # set_build NUMBER: the Windows 10 build Wine reports.
    set_build()
    {
        "$wine" reg add "$version_key" /v CurrentBuildNumber /d "$1" /f >/dev/null 2>&1
        "$wine" reg add "$version_key" /v CurrentBuild /d "$1" /f >/dev/null 2>&1
        "$wineserver" -w
    }
    # 1511 and Windows 8.1: refused silently and interactively.
    set_build 14392
    run_silent "$setup" /S
    expect_code "a silent install on build 14392" 2
    expect_unchanged "a refused install" "$WORK/empty"
    start_setup "$setup"
    wait_shows "Zelvano needs Windows 10 version 1607 or later." "OK"
    click "OK"
    expect_setup_code 2
    expect_unchanged "a refused install" "$WORK/empty"
    "$wine" winecfg /v win81
    "$wineserver" -w
    run_silent "$setup" /S
    expect_code "a silent install on Windows 8.1" 2
    expect_unchanged "a refused install" "$WORK/empty"
    # 1607 itself: installed.
    "$wine" winecfg /v win10
    set_build 14393
    run_silent "$setup" /S /CURRENTUSER
    expect_code "a silent install on build 14393" 0
    expect_installed "$user_folder" "$user_menu" "$USER_KEY" "$version"
    ;;
languages)
    # The locale, and the licence page's texts in its language: header,
    # subheader, the note below the licence, the button that goes on; then
    # cancel and its question's yes.
    while IFS='|' read -r locale header subheader note next cancel yes; do
        LC_ALL=$locale start_setup "$setup" /CURRENTUSER
        wait_shows "$header" "$subheader" "$note" "$next" "$cancel"
        for agree in "&Annehmen" "I &Agree"; do
            ! shows "$agree" || fail "$locale: the licence is to be accepted: $DIALOGS"
        done
        click "$cancel"
        wait_shows "$yes"
        click "$yes"
        expect_setup_code 1
        echo "$locale: $header, $next"
    done <<'CASES'
de_DE.UTF-8|Lizenz|Zelvano ist freie Software.|Sie dürfen Zelvano nach diesen Bedingungen benutzen, weitergeben und ändern; anzunehmen ist nichts. Klicken Sie auf Weiter, um fortzufahren.|&Weiter >|Abbrechen|&Ja
de_AT.UTF-8|Lizenz|Zelvano ist freie Software.|Sie dürfen Zelvano nach diesen Bedingungen benutzen, weitergeben und ändern; anzunehmen ist nichts. Klicken Sie auf Weiter, um fortzufahren.|&Weiter >|Abbrechen|&Ja
fr_FR.UTF-8|License|Zelvano is free software.|You may use, share and change Zelvano under these terms; there is nothing to accept. Click Next to continue.|&Next >|Cancel|&Oui
en_US.UTF-8|License|Zelvano is free software.|You may use, share and change Zelvano under these terms; there is nothing to accept. Click Next to continue.|&Next >|Cancel|&Yes
CASES
    expect_unchanged "cancelled installs" "$WORK/empty"
    ;;
*) fail "unknown case '$case'" ;;
esac
echo "passed"
