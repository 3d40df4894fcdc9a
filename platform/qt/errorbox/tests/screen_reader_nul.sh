#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader is given of an error box whose message holds a NUL,
# at which a text on the accessibility bus ends: the box's description and
# its text, read over AT-SPI, hold the whole message.
# Usage: screen_reader_nul.sh PROGRAM
if [ -z "${ZELVANO_OWN_BUS:-}" ]; then
    # A private session bus, which ends with this script.
    exec env ZELVANO_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi
bus=$DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/../../../../tests/desktop/lib.sh"
export DBUS_SESSION_BUS_ADDRESS=$bus
program=$1

start_display
start_wm
start_zelvano env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
# Pasted into the decimal field, whose "16" is selected.
printf "7\0008" | xclip -selection clipboard -t UTF8_STRING
xdotool key ctrl+v
client_click "$MAIN" "${BUTTON1_AT[@]}"
box=$(find_window 10 "$APP_PID" '^zelvano$') || fail "no error box"
wait_until 10 is_active "$box" || fail "the error box did not become active"

/usr/bin/python3 - "$APP_PID" <<'PYTHON' || fail "the screen reader is not given the whole message"
import sys
import pyatspi

import time

# The box may reach the bus a moment after it is on screen.
box = None
for _ in range(100):
    apps = [a for a in pyatspi.Registry.getDesktop(0) if a and a.get_process_id() == int(sys.argv[1])]
    box = next((w for a in apps for w in a if w and w.getRole() == pyatspi.ROLE_ALERT), None)
    if box:
        break
    time.sleep(0.1)
text = pyatspi.findDescendant(box, lambda a: a.getRole() == pyatspi.ROLE_TEXT).queryText()
said = {"description": box.description, "text": text.getText(0, -1)}
expected = {
    "description": "'7 Nullzeichen 8' ist kein gültiger Integerwert.",
    "text": "'7\u24008' ist kein gültiger Integerwert.",
}
for key, value in said.items():
    print(f"{key}: {value!r}")
sys.exit(0 if said == expected else 1)
PYTHON
echo "passed"
