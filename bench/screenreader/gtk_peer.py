#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window a screen reader user compares with: GTK 3's stock entries, three
labelled ones and a button laid out as Zelvano's, and its stock message
dialog for a text that is not a number."""
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def convert(_button, entries, window):
    decimal, hexadecimal, binary = entries
    text = decimal.get_text()
    try:
        value = int(text, 10)
        if not -(2**31) <= value < 2**31:
            raise ValueError
    except ValueError:
        box = Gtk.MessageDialog(transient_for=window, modal=True, message_type=Gtk.MessageType.ERROR,
                                buttons=Gtk.ButtonsType.OK, text=f"'{text}' ist kein gültiger Integerwert.")
        box.set_title("gtk_peer")
        box.run()
        box.destroy()
        return
    hexadecimal.set_text(f"{value & 0xFFFFFFFF:05X}")
    binary.set_text(f"{value & 0xFFFFFFFF:032b}")


def main():
    window = Gtk.Window(title=sys.argv[1] if len(sys.argv) > 1 else "GTK-Vergleich")
    window.connect("destroy", Gtk.main_quit)
    grid = Gtk.Fixed()
    window.add(grid)
    window.set_default_size(601, 230)
    entries = []
    for x, width, label, text in ((16, 121, "Dezimal", "16"), (144, 142, "Hexadezimal", "Edit2"),
                                  (293, 217, "Binär", "Edit3")):
        caption = Gtk.Label(label=label)
        entry = Gtk.Entry(text=text)
        entry.set_size_request(width, 21)
        caption.set_mnemonic_widget(entry)
        grid.put(caption, x, 32)
        grid.put(entry, x, 56)
        entries.append(entry)
    button = Gtk.Button(label="dez - Zahl umwandeln")
    button.set_size_request(141, 25)
    button.connect("clicked", convert, entries, window)
    grid.put(button, 20, 105)
    window.show_all()
    Gtk.main()


main()
