#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own connection for assistive tools answers as the
# accessibility bus does, call by call, and only to its own user (see
# accessibility_peer.py); and a tool that was running before the program
# started, as a screen reader is, uses it from the start.
# Usage: accessibility_peer.sh PROGRAM
here=$(dirname "$0")
source "$here/lib.sh"

start_display
start_wm
start_session_bus
# A tool as a screen reader is one: it knows the desktop's applications and
# follows them, so it meets the program as the program registers.
/usr/bin/python3 - >"$WORK/tool" 2>&1 <<'PY' &
import pyatspi
list(pyatspi.Registry.getDesktop(0))
pyatspi.Registry.registerEventListener(lambda event: None, "object:children-changed")
print("listening", flush=True)
pyatspi.Registry.start()
PY
PIDS+=($!)
wait_until 10 grep -qx listening "$WORK/tool" || fail "the tool did not start: $(cat "$WORK/tool")"
start_zelvano env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1"
/usr/bin/python3 "$here/accessibility_peer.py" "$APP_PID" | tee "$WORK/peer" || exit 1
socket=$(sed -n 's/^socket //p' "$WORK/peer")
# The tool asked for the address as the program registered; its connection
# is the one left on the socket.
connected=$(ss -xn state established | awk -v socket="$socket" '$4 == socket' | wc -l)
[ "$connected" -ge 1 ] || fail "the tool that ran before the program did not connect to $socket: $(ss -xn | grep -F "$socket")"
close_with_alt_f4 "$MAIN"
expect_exit_code "$APP_PID" 0
echo "passed"
