#!/usr/bin/env bash
# Installs the Debian 12 packages of the groups named, and only those that are
# missing.
# Usage: install-deps.sh GROUP...
#   build  compile the program
#   run    what the program needs at run time beyond its libraries
#   test   the test suite: sanitizers, fuzzing, real-display and package checks
#   bench  the benchmarks and the programs they are measured against
set -euo pipefail

packages=()
for group in "$@"; do
    case $group in
    build) packages+=(cmake g++ make pkgconf qt6-base-dev qt6-base-dev-tools libxcb1-dev) ;;
    # German Qt texts, and the face that stands in for the design font.
    run) packages+=(qt6-qpa-plugins qt6-translations-l10n fontconfig fonts-liberation2) ;;
    test)
        packages+=(
            git clang libclang-rt-14-dev clang-format shellcheck libgtest-dev
            # a private X session driven as a user drives it
            xvfb xauth openbox xdotool x11-utils xclip imagemagick fonts-dejavu-core
            # a Wayland session without X, and Qt's client for it
            weston qt6-wayland
            # packaging checks
            dpkg-dev fakeroot file lintian desktop-file-utils appstream
        )
        ;;
    bench) packages+=(libbenchmark-dev libxcb-damage0-dev xvfb xauth x11-utils x11-apps speedcrunch) ;;
    *)
        echo "install-deps.sh: unknown group '$group' (build, run, test, bench)" >&2
        exit 2
        ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another install may hold the package lock for a while; wait for it.
lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${lock[@]}" update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -q "${missing[@]}"
