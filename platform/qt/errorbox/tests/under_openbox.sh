#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program of the error box on a private X server with openbox,
# so that what the window manager offers and real focus and clipboard are
# part of the test.
# Usage: under_openbox.sh TEST-PROGRAM [ARGS...]
source "$(dirname "$0")/../../../../tests/desktop/lib.sh"
start_display
start_wm
"$@" -platform xcb
