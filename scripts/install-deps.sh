#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# and only those that are missing.
set -euo pipefail

packages=(
    # build
    git cmake g++ make pkgconf clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    # the task bar title's X11 property, and the start-up benchmark's probe
    libxcb1-dev libxcb-damage0-dev
    # fonts the window falls back to
    fontconfig fonts-dejavu-core fonts-liberation2
    # display tests, screenshot and start-up benchmark
    xvfb xauth openbox xdotool x11-utils xclip x11-apps speedcrunch imagemagick
    # packaging checks
    dpkg-dev fakeroot file lintian desktop-file-utils appstream
)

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
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
