#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts where no window can be opened: the program says why in one German
# line on stderr and ends with exit code 1, not with Qt's abort (134).
# Usage: no_display.sh PROGRAM PLATFORM-PLUGIN-FOLDER CASE
#   CASE  nothing, display-variable, display-switch, unknown-host,
#         platform-switch, platform-variable, empty-platform-list,
#         platform-without-screen, platform-that-aborts, escaped or
#         wayland-without-plugin
# Exits 77 (skipped) where wayland-without-plugin cannot hide the plugin.
source "$(dirname "$0")/lib.sh"
program=$1 platforms=$2 case=$3
prefix=$(refused "$program")

# dead_display FROM: an X display number that no server holds, claimed by its
# lock file as a server claims it, so that none starts there meanwhile (the
# other tests' servers pick free numbers themselves).
dead_display()
{
    local number=$1
    while [ -e "/tmp/.X11-unix/X$number" ] || ! (set -C && printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null; do
        number=$((number + 1))
    done
    echo ":$number"
}

# expect_refusal EXPECTED-LINE COMMAND...: runs COMMAND without a display.
expect_refusal()
{
    local line=$1 code=0
    shift
    timeout 60 env -u DISPLAY "$@" >"$WORK/out" 2>"$WORK/err" || code=$?
    [ "$code" -lt 128 ] || fail "ended by signal $((code - 128)): $(cat "$WORK/err")"
    expect "exit code" "$code" 1
    expect "stderr" "$(cat "$WORK/err")" "$line"
    expect "stdout" "$(cat "$WORK/out")" ""
}

case $case in
nothing)
    expect_refusal "$prefix: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." "$program"
    ;;
display-variable)
    display=$(dead_display 87)
    expect_refusal "$prefix: die X-Anzeige $(quoted "$display") ist nicht erreichbar." DISPLAY="$display" "$program"
    rm "/tmp/.X${display#:}-lock"
    ;;
display-switch)
    display=$(dead_display 99)
    expect_refusal "$prefix: die X-Anzeige $(quoted "$display") ist nicht erreichbar." "$program" -display "$display"
    rm "/tmp/.X${display#:}-lock"
    # Qt takes an empty switch as none given.
    expect_refusal "$prefix: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." "$program" -display ""
    ;;
unknown-host)
    display=zelvano-no-such-host.invalid:0
    expect_refusal "$prefix: die X-Anzeige $(quoted "$display") ist nicht erreichbar." DISPLAY="$display" "$program"
    ;;
platform-switch)
    expect_refusal "$prefix: die Qt-Plattform $(quoted nosuch) gibt es nicht." "$program" -platform nosuch
    expect_refusal "$prefix: die Qt-Plattform $(quoted nosuch) gibt es nicht." "$program" --platform "NoSuch:option"
    ;;
platform-variable)
    expect_refusal "$prefix: die Qt-Plattform $(quoted nosuch) gibt es nicht." QT_QPA_PLATFORM=nosuch "$program"
    ;;
empty-platform-list)
    for list in "" ";;;" ":x;"; do
        expect_refusal "$prefix: die Qt-Plattformliste ist leer." "$program" -platform "$list"
    done
    ;;
platform-without-screen)
    expect_refusal "$prefix: die Qt-Plattform $(quoted linuxfb) findet keinen Bildschirm." \
        QT_QPA_PLATFORM=linuxfb:fb=/dev/zelvano-no-such-framebuffer "$program"
    ;;
platform-that-aborts)
    # Without a display device, whatever the machine has.
    expect_refusal "$prefix: die Qt-Plattform $(quoted eglfs) lässt sich nicht starten." \
        QT_QPA_EGLFS_INTEGRATION=none QT_QPA_EGLFS_FB=/dev/zelvano-no-such-framebuffer "$program" -platform eglfs
    ;;
escaped)
    # A newline or an escape sequence, in the program's name or a variable,
    # reaches the terminal written out.
    ln -s "$(realpath "$program")" "$WORK/"$'zel\nvano\e[2J'
    expect_refusal 'zel\x0avano\x1b[2J: Das Fenster kann nicht geöffnet werden: die X-Anzeige „:1\x1b]0;x\x07\x5c“ ist nicht erreichbar.' \
        DISPLAY=$':1\e]0;x\a\\' "$WORK/"$'zel\nvano\e[2J'
    ;;
wayland-without-plugin)
    # A machine without the Wayland plugin, for Qt and the program alike: in
    # a mount namespace, Qt's platform plugin folder without it. The plugin
    # is looked for before the compositor, so none needs to run.
    mkdir "$WORK/platforms"
    for plugin in "$platforms"/*; do
        case $(basename "$plugin") in
        libqwayland*) ;;
        *) cp "$plugin" "$WORK/platforms/" ;;
        esac
    done
    if ! unshare --mount --map-root-user true 2>/dev/null; then
        echo "skipped: no mount namespace for hiding the Wayland plugin"
        exit 77
    fi
    # shellcheck disable=SC2016 # expanded by the inner shell
    hidden=(unshare --mount --map-root-user sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh
        "$WORK/platforms" "$platforms")
    ! "${hidden[@]}" ls "$platforms" | grep -q wayland || fail "the Wayland plugin is still there"
    expect_refusal "$prefix: DISPLAY ist nicht gesetzt; Qts Wayland-Modul fehlt (Debian-Paket qt6-wayland)." \
        "${hidden[@]}" env WAYLAND_DISPLAY=wayland-zelvano "$program"
    ;;
*)
    fail "unknown case $case"
    ;;
esac
echo "passed: $case"
