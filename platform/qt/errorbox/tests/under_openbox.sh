#!/usr/bin/env bash
# Runs a QtTest program of the error box on a private X server with openbox,
# so that what the window manager offers and real focus and clipboard are
# part of the test.
# Usage: under_openbox.sh TEST-PROGRAM [ARGS...]
source "$(dirname "$0")/../../../../tests/desktop/lib.sh"
start_display
start_wm
"$@" -platform xcb
