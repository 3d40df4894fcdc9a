#!/usr/bin/env bash
# Installs the Debian 12 packages of the groups named, and only those that are
# missing.
# Usage: install-deps.sh GROUP...
#   build  compile the program and build its Debian package (the package's
#          Build-Depends and the build-essential set they imply)
#   run    what the program needs at run time beyond its libraries
#   test   the test suite: sanitizers, fuzzing, real-display and package checks
#   bench  the benchmarks and the programs they are measured against
set -euo pipefail

packages=()
# Installed without their recommendations, which are large and unused here
# (devscripts would bring a keyring and upload tools, appstream-compose ffmpeg).
lean=()
for group in "$@"; do
    case $group in
    build) packages+=(cmake g++ make build-essential pkgconf qt6-base-dev qt6-base-dev-tools libxcb1-dev librsvg2-bin debhelper) ;;
    # German Qt texts, and the face that stands in for the design font.
    run) packages+=(qt6-qpa-plugins qt6-translations-l10n fontconfig fonts-liberation2) ;;
    test)
        packages+=(
            git clang libclang-rt-14-dev clang-format shellcheck libgtest-dev
            # a private X session driven as a user drives it
            xvfb xauth openbox xdotool x11-utils xclip imagemagick fonts-dejavu-core
            # packaging checks
            dpkg-dev fakeroot file lintian desktop-file-utils appstream
        )
        # hardening-check; the software centre's catalogue
        lean+=(devscripts appstream-compose)
        ;;
    bench) packages+=(libbenchmark-dev libxcb-damage0-dev xvfb xauth x11-utils x11-apps speedcrunch) ;;
    *)
        echo "install-deps.sh: unknown group '$group' (build, run, test, bench)" >&2
        exit 2
        ;;
    esac
done

# not_installed PACKAGE...: prints those of the packages that are not installed.
not_installed()
{
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
            echo "$package"
        fi
    done
}
mapfile -t missing < <(not_installed "${packages[@]}")
mapfile -t missing_lean < <(not_installed "${lean[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]} ${missing_lean[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another install may hold the package lock for a while; wait for it.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -q
[ ${#missing[@]} -eq 0 ] || "${apt[@]}" install -y -q "${missing[@]}"
[ ${#missing_lean[@]} -eq 0 ] || "${apt[@]}" install -y -q --no-install-recommends "${missing_lean[@]}"
