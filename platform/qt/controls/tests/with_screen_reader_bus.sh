#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program of the controls on a private X server with a session
# bus and Qt's accessibility bridge on, as when a screen reader runs: only
# there does Qt tell assistive tools anything.
# Usage: with_screen_reader_bus.sh TEST-PROGRAM [ARGS...]
source "$(dirname "$0")/../../../../tests/desktop/lib.sh"
start_display
start_session_bus
# Qt's bridge looks for the accessibility bus once, as it starts; asking for
# its address starts it, as a screen reader's first call does.
wait_until 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" -platform xcb
