#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A display socket that accepts connections and never says a word.

Usage: silent_socket.py KIND WAYLAND-PATH
  x        an X display socket, on a display number claimed by its lock file
  x-tcp    an X display on 127.0.0.1
  x-drop   an X display on 127.0.0.1 whose queue is full, so that further
           connection attempts go unanswered
  wayland  a Wayland socket at WAYLAND-PATH
  unix     the same socket, for anything else that talks over one (a D-Bus
           bus)
Prints the X display number (0 for wayland and unix) once it listens; runs until
SIGTERM.
"""
import os, signal, socket, sys, time
kind, wayland = sys.argv[1], sys.argv[2]
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
if kind in ("wayland", "unix"):
    server = socket.socket(socket.AF_UNIX)
    server.bind(wayland)
    number = 0
elif kind == "x":
    # The display number is claimed by its lock file, as an X server does,
    # and the socket is the abstract one that clients try first.
    for number in range(150, 400):
        lock = "/tmp/.X%d-lock" % number
        try:
            descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(descriptor, b"%10d\n" % os.getpid())
        os.close(descriptor)
        server = socket.socket(socket.AF_UNIX)
        try:
            server.bind("\0/tmp/.X11-unix/X%d" % number)
            break
        except OSError:
            os.unlink(lock)
else:
    for number in range(150, 400):
        server = socket.socket()
        try:
            server.bind(("127.0.0.1", 6000 + number))
            break
        except OSError:
            server.close()
try:
    server.listen(0 if kind == "x-drop" else 16)
    held = []
    if kind == "x-drop":
        # The first attempt fills the queue of length 0 and stays there.
        for _ in range(2):
            client = socket.socket()
            client.setblocking(False)
            client.connect_ex(("127.0.0.1", 6000 + number))
            held.append(client)
        time.sleep(0.2)
    print(number, flush=True)
    while True:
        if kind == "x-drop":
            time.sleep(3600)
        held.append(server.accept()[0])
finally:
    if kind == "x":
        os.unlink(lock)
