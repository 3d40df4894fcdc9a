#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the answers of the program's own connection for assistive tools
with those on the accessibility bus, call by call, for every object of its
tree and the calls a screen reader makes of them; prints each difference, the
number of calls compared and the connection's socket. Fails where the program
offers no connection of its own, where its folder is open to other users, or
where another user's process is answered.

Usage: accessibility_peer.py PID"""
import os
import stat
import sys
import time

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"


def fail(text):
    print(f"FAIL: {text}")
    sys.exit(1)


def connect(address, bus):
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    if bus:
        flags |= Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def call(connection, name, path, interface, method, arguments=None):
    """The reply's value, or the error's name."""
    try:
        return connection.call_sync(name, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE,
                                    5000, None).unpack()
    except GLib.Error as error:
        return "error " + (Gio.DBusError.get_remote_error(error) or error.message)


def program():
    """The program's name on the bus, once it has registered as an accessible application."""
    for name, _ in call(bus, "org.a11y.atspi.Registry", ROOT, ACCESSIBLE, "GetChildren")[0]:
        if call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,))) == (int(sys.argv[1]),):
            return name
    return None


session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus = connect(call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0], True)
# The bound is for a program that never registers; a loaded machine may start the bus's registry late.
for _ in range(600):
    name = program()
    if name:
        break
    time.sleep(0.05)
else:
    fail("the program did not register as an accessible application")
address = call(bus, name, ROOT, "org.a11y.atspi.Application", "GetApplicationBusAddress")
if not isinstance(address, tuple) or not address[0].startswith("unix:path="):
    fail(f"the program offers no connection of its own: {address}")
socket = address[0].split(",")[0][len("unix:path="):]
folder = os.stat(os.path.dirname(socket))
if folder.st_uid != os.geteuid() or stat.S_IMODE(folder.st_mode) != 0o700:
    fail(f"the folder of {socket} is open to others: {oct(folder.st_mode)}, owner {folder.st_uid}")
if os.geteuid() == 0:
    # Past the folders, which keep others out first, the connection's own check must refuse them too.
    opened = {}
    folder_path = os.path.dirname(socket)
    while folder_path != "/":
        opened[folder_path] = os.stat(folder_path).st_mode
        os.chmod(folder_path, opened[folder_path] | 0o711)
        folder_path = os.path.dirname(folder_path)
    socket_mode = os.stat(socket).st_mode
    os.chmod(socket, 0o777)
    child = os.fork()
    if child == 0:
        # The handshake may pass; the program hangs up on the connection before answering anything.
        os.setuid(65534)
        try:
            answer = call(connect(address[0], False), name, ROOT, ACCESSIBLE, "GetRole")
            os._exit(1 if isinstance(answer, tuple) else 0)
        except GLib.Error:
            os._exit(0)
    refused = os.waitpid(child, 0)[1] == 0
    os.chmod(socket, socket_mode)
    for folder_path, mode in opened.items():
        os.chmod(folder_path, mode)
    if not refused:
        fail("another user's process was answered")
peer = connect(address[0], False)

# The calls a screen reader makes of each object, by the interface it offers.
CALLS = {
    ACCESSIBLE: [("GetRole", None), ("GetRoleName", None), ("GetLocalizedRoleName", None), ("GetState", None),
                 ("GetAttributes", None), ("GetRelationSet", None), ("GetChildren", None),
                 ("GetIndexInParent", None), ("GetInterfaces", None), ("GetApplication", None)]
    + [("Get", GLib.Variant("(ss)", (ACCESSIBLE, p))) for p in ("Name", "Description", "Parent", "ChildCount")],
    "org.a11y.atspi.Application": [("GetLocale", GLib.Variant("(u)", (0,)))]
    + [("Get", GLib.Variant("(ss)", ("org.a11y.atspi.Application", p)))
       for p in ("ToolkitName", "Version", "AtspiVersion")],
    "org.a11y.atspi.Component": [("GetExtents", GLib.Variant("(u)", (c,))) for c in (0, 1)]
    + [("GetLayer", None), ("GetAlpha", None)],
    "org.a11y.atspi.Action": [("GetActions", None), ("GetKeyBinding", GLib.Variant("(i)", (0,))),
                              ("Get", GLib.Variant("(ss)", ("org.a11y.atspi.Action", "NActions")))],
    "org.a11y.atspi.Text": [("Get", GLib.Variant("(ss)", ("org.a11y.atspi.Text", p)))
                            for p in ("CharacterCount", "CaretOffset")]
    + [("GetText", GLib.Variant("(ii)", (0, -1))), ("GetNSelections", None),
       ("GetSelection", GLib.Variant("(i)", (0,))), ("GetAttributeRun", GLib.Variant("(ib)", (0, True))),
       ("GetCharacterExtents", GLib.Variant("(iu)", (0, 0))), ("GetDefaultAttributes", None)]
    + [("GetTextAtOffset", GLib.Variant("(iu)", (1, b))) for b in range(7)]
    + [("GetStringAtOffset", GLib.Variant("(iu)", (1, g))) for g in range(5)],
}

compared = 0
differences = []


def compare(path, interface, method, arguments=None):
    global compared
    compared += 1
    over_bus = call(bus, name, path, interface, method, arguments)
    over_peer = call(peer, name, path, interface, method, arguments)
    if over_bus != over_peer:
        differences.append(f"{path} {interface}.{method}{arguments or '()'}: bus {over_bus!r}, own {over_peer!r}")


compare("/org/a11y/atspi/cache", "org.a11y.atspi.Cache", "GetItems")
paths, seen = [ROOT], set()
while paths:
    path = paths.pop()
    if path in seen:
        continue
    seen.add(path)
    interfaces = call(bus, name, path, ACCESSIBLE, "GetInterfaces")
    for interface in (interfaces[0] if isinstance(interfaces, tuple) else []):
        for method, arguments in CALLS.get(interface, []):
            compare(path, interface, method, arguments)
    children = call(bus, name, path, ACCESSIBLE, "GetChildren")
    paths += [child for _, child in (children[0] if isinstance(children, tuple) else [])]
for difference in differences:
    print(difference)
print(f"{compared} calls on {len(seen)} objects compared, {len(differences)} differ")
print(f"socket {socket}")
sys.exit(1 if differences or len(seen) < 5 else 0)
