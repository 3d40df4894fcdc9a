#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Records the accessibility events a screen reader gets of windows, focus,
showing, names and texts, one line each: type, detail1, the source's role and
name, and for a notification each child's after ">".
Writes "listening" once registered; runs until it is ended.

Usage: accessibility_events.py LOG"""
import sys

import pyatspi

log = open(sys.argv[1], "a", buffering=1, encoding="utf-8")


def record(event):
    try:
        source = f"{event.source.getRoleName()}|{event.source.name}"
        # A notification says what its labels hold.
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            source += "".join(f" > {child.getRoleName()}|{child.name}" for child in event.source)
    except Exception:  # gone before it could be read
        source = "?"
    log.write(f"{event.type} {event.detail1} {source}\n")


pyatspi.Registry.registerEventListener(record, "window", "focus:", "object:state-changed:focused",
                                       "object:state-changed:active", "object:state-changed:showing",
                                       "object:property-change", "object:text-changed")
log.write("listening\n")
pyatspi.Registry.start()
