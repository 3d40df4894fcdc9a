#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: first the unit,
# window and fuzz tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# then zelvano.exe cross-built for Windows, its installer and zip, with their
# tests under Wine, then
# the release build, benchmarks included, with every test, the
# exhaustive and real-display ones too. Ends with CTest's summary of the
# release build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc)

scripts/install-deps.sh build run package test bench windows

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
grep -h 'fuzzer:' build/sanitize/conversion/fuzz/fuzz.log

cmake --preset windows
cmake --build --preset windows -j "$jobs"
ctest --preset windows -j "$jobs"

cmake --preset release -DZELVANO_BENCH=ON
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
