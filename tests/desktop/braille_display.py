#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A 40-cell braille display for brltty's virtual driver ("vr").

Usage: braille_display.py SOCKET LOG
Listens on the Unix socket SOCKET, to which brltty connects as a client,
and writes each line that brltty shows to LOG as it comes, one a line: the
text as brltty's "Visual" command gives it, with its trailing blanks cut.
Runs until brltty goes or SIGTERM.
"""
import signal, socket, sys

path, log = sys.argv[1], sys.argv[2]
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
server = socket.socket(socket.AF_UNIX)
server.bind(path)
server.listen(1)
display, _ = server.accept()
display.sendall(b"cells 40\n")


def unquoted(text):
    """The string of a command, its escapes resolved: \\\\, \\" and \\Xhh."""
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and text[i + 1 : i + 2] in ("X", "x"):
            out.append(chr(int(text[i + 2 : i + 4], 16)))
            i += 4
        elif text[i] == "\\":
            out.append(text[i + 1])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


with open(log, "a", encoding="utf-8", buffering=1) as lines:
    pending = b""
    while chunk := display.recv(4096):
        pending += chunk
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            command = line.decode("utf-8", "replace").rstrip("\r")
            if command.startswith('Visual "') and command.endswith('"'):
                lines.write(unquoted(command[8:-1]).rstrip(" ") + "\n")
