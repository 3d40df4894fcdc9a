#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: first the unit,
# window and fuzz tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# then the release build with every test, the exhaustive and desktop ones
# included. Ends with CTest's summary of the release build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh"

sanitize="$root/build/sanitize"
cmake -S "$root" -B "$sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZELVANO_SANITIZE=ON -DZELVANO_FUZZ=ON -DZELVANO_BENCH=OFF -DZELVANO_WERROR=ON
cmake --build "$sanitize" -j "$jobs"
ctest --test-dir "$sanitize" -LE 'exhaustive|desktop' --output-on-failure -j "$jobs"
grep -h 'fuzzer:' "$sanitize"/conversion/fuzz/fuzz.log

release="$root/build/release"
cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release -DZELVANO_WERROR=ON
cmake --build "$release" -j "$jobs"
ctest --test-dir "$release" --output-on-failure -j "$jobs"
