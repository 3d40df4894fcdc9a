#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages of the groups named, and only those that are
# missing.
# Usage: install-deps.sh GROUP...
#   build    compile the program (the Debian package's Build-Depends)
#   run      what the program needs at run time beyond its libraries
#   package  build the Debian package: debhelper, the build-essential set
#            that dpkg-buildpackage implies and what its tests need
#   test     the test suite: sanitizers, fuzzing, real-display and package checks
#   bench    the benchmarks and the programs they are measured against
#   windows  cross-build zelvano.exe, its installer and zip, and test them
#            under Wine on a private X display
set -euo pipefail

packages=()
# Installed without their recommends, which are large and unused here: a screen
# reader's and GTK's bring a desktop's worth, devscripts a keyring and upload
# tools, appstream-compose ffmpeg.
lean=()
german=no
for group in "$@"; do
    case $group in
    build) packages+=(cmake g++ make pkgconf qt6-base-dev qt6-base-dev-tools libxcb1-dev libdbus-1-dev librsvg2-bin) ;;
    # German Qt texts, the face that stands in for the design font, and a
    # proportional default face.
    run) packages+=(qt6-qpa-plugins qt6-translations-l10n fontconfig fonts-liberation2 fonts-dejavu-core) ;;
    # with what the tests in the package build need (its <!nocheck> Build-Depends)
    package) packages+=(build-essential debhelper dpkg-dev fakeroot libgtest-dev fonts-liberation2 qt6-translations-l10n) ;;
    test)
        packages+=(
            git clang libclang-rt-14-dev clang-format shellcheck libgtest-dev python3
            # a private X session driven as a user drives it
            xvfb xauth openbox xdotool x11-utils x11-xkb-utils xclip imagemagick fonts-dejavu-core
            # a Wayland session without X, and Qt's client for it
            weston qt6-wayland
            # packaging checks
            dpkg-dev fakeroot file lintian desktop-file-utils appstream reuse
        )
        # the screen reader that a blind user hears the window with, on a
        # private session bus, the GNOME desktop theme that the program is
        # heard under, and a reader of the accessibility tree
        lean+=(orca dbus-daemon qt6-gtk-platformtheme python3-pyatspi)
        # the start-up tests' session buses, one read by dbus-send
        lean+=(dbus-bin)
        # the speech it speaks with, to a silent sound device, and a braille
        # display of brltty's virtual driver that it writes to
        lean+=(speech-dispatcher speech-dispatcher-espeak-ng espeak-ng brltty python3-brlapi)
        # the German locale that the screen reader is also heard in
        lean+=(locales)
        german=yes
        # hardening-check; the software centre's catalogue
        lean+=(devscripts appstream-compose)
        ;;
    bench)
        packages+=(libbenchmark-dev libxcb-damage0-dev xvfb xauth x11-utils x11-apps speedcrunch)
        # the GTK 3 window the screen reader latency is measured against,
        # and the screen reader
        packages+=(python3-gi gir1.2-gtk-3.0)
        lean+=(orca dbus-daemon)
        ;;
    windows)
        packages+=(
            cmake make g++-mingw-w64-x86-64-posix googletest librsvg2-bin icoutils python3 nsis
            xvfb xauth openbox xdotool x11-utils x11-xkb-utils imagemagick fonts-liberation2
            # the release script (dpkg-source, signatures) and what its test
            # signs and verifies with
            git dpkg-dev osslsigncode gnupg openssl
        )
        # 64-bit Wine alone: its recommends would bring the 32-bit side and
        # a desktop's worth of libraries
        lean+=(wine wine64)
        ;;
    *)
        echo "install-deps.sh: unknown group '$group' (build, run, package, test, bench, windows)" >&2
        exit 2
        ;;
    esac
done

# not_installed PACKAGE...: prints those of the packages that are not
# installed, one a line.
not_installed()
{
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
            echo "$package"
        fi
    done
}
mapfile -t missing_packages < <(not_installed "${packages[@]}")
mapfile -t missing_lean < <(not_installed "${lean[@]}")
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing_packages[@]} -gt 0 ] || [ ${#missing_lean[@]} -gt 0 ]; then
    echo "Installing: ${missing_packages[*]} ${missing_lean[*]}"
    # Another install may hold the package lock for a while; wait for it.
    lock=(-o DPkg::Lock::Timeout=600)
    install=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -q)
    "${sudo[@]}" apt-get "${lock[@]}" update -q
    [ ${#missing_packages[@]} -eq 0 ] || "${install[@]}" "${missing_packages[@]}"
    [ ${#missing_lean[@]} -eq 0 ] || "${install[@]}" --no-install-recommends "${missing_lean[@]}"
fi
if [ "$german" = yes ] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
    echo "Generating the locale de_DE.UTF-8"
    "${sudo[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
