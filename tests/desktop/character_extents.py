#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares what a screen magnifier reads of the program's text fields, each
character's box (AT-SPI's character extents, in screen coordinates), with
the glyphs on the screen: each box must cover its glyph's ink within a
pixel and no other glyph's, and the box at the end of the text must be
empty and right after the last character.

Usage: character_extents.py PID WIDTHxHEIGHT SCALE
Prints "ok" and each field's name, text and top left corner, or what is
wrong; exit code 1 when something is."""
import subprocess
import sys

import pyatspi

TOLERANCE = 1


def fields(pid):
    """The program's text fields: (name, text interface, component)."""
    found = []

    def walk(node):
        if node.getRole() == pyatspi.ROLE_TEXT or node.getRole() == pyatspi.ROLE_ENTRY:
            found.append((node.name, node.queryText(), node.queryComponent()))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i))

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            walk(app)
    return found


def screen(width, height):
    """The root window's pixels as grey levels, one row after another."""
    shot = subprocess.run(["import", "-window", "root", "-depth", "8", "gray:-"],
                          check=True, capture_output=True).stdout
    if len(shot) != width * height:
        raise RuntimeError(f"screenshot of {len(shot)} bytes, expected {width}x{height}")
    return shot


def glyphs(shot, width, area, rows, count):
    """The count glyphs' ink in the area (left, top, right, bottom; the field
    inside its frame) between rows, each (left, right, top, bottom): the runs
    of columns with dark pixels; where smoothed edges join two glyphs, the
    widest run is split at the lightest of its middle columns."""
    left, top, right, bottom = area
    top, bottom = max(top, rows[0]), min(bottom, rows[1])
    levels = sorted(shot[y * width + x] for y in range(top, bottom + 1) for x in range(left, right + 1))
    background = levels[len(levels) // 2]
    darkness = {}
    for x in range(left, right + 1):
        column = [abs(shot[y * width + x] - background) for y in range(top, bottom + 1)]
        if max(column) > 128:
            darkness[x] = sum(column)
    runs = []
    for x in sorted(darkness):
        if runs and runs[-1][-1] == x - 1:
            runs[-1].append(x)
        else:
            runs.append([x])
    while 0 < len(runs) < count:
        widest = max(range(len(runs)), key=lambda i: len(runs[i]))
        run = runs[widest]
        if len(run) < 3:
            break
        middle = len(run) // 2
        cut = min(range(max(1, middle - 1), min(len(run) - 1, middle + 2)), key=lambda i: darkness[run[i]])
        runs[widest:widest + 1] = [run[:cut], run[cut + 1:]]

    def rows_of(run):
        ink = [y for x in run for y in range(top, bottom + 1) if abs(shot[y * width + x] - background) > 128]
        return min(ink), max(ink)

    return [(run[0], run[-1], *rows_of(run)) for run in runs]


def check(name, text, boxes, runs):
    """What is wrong with the boxes of the field's characters, one a line."""
    wrong = []
    if len(runs) != len(text):
        return [f"{name} '{text}': {len(runs)} glyphs on the screen at columns {runs}, boxes {boxes}"]
    for i, (x, y, w, h) in enumerate(boxes[:-1]):
        ink_left, ink_right, ink_top, ink_bottom = runs[i]
        box = f"{name} '{text}' offset {i} ('{text[i]}'): box x {x}..{x + w - 1} y {y}..{y + h - 1}"
        glyph = f"ink x {ink_left}..{ink_right} y {ink_top}..{ink_bottom}"
        if x > ink_left + TOLERANCE or x + w - 1 < ink_right - TOLERANCE:
            wrong.append(f"{box} does not cover its {glyph}")
        elif y > ink_top + TOLERANCE or y + h - 1 < ink_bottom - TOLERANCE:
            wrong.append(f"{box} does not cover its {glyph}")
        elif i > 0 and x < runs[i - 1][1] - TOLERANCE + 1:
            wrong.append(f"{box} covers the glyph before, at x ..{runs[i - 1][1]}")
        elif i + 1 < len(runs) and x + w - 1 > runs[i + 1][0] + TOLERANCE - 1:
            wrong.append(f"{box} covers the glyph after, at x {runs[i + 1][0]}..")
    x, y, w, h = boxes[-1]
    last = boxes[-2]
    if w != 0 or abs(x - (last[0] + last[2])) > TOLERANCE or (y, h) != (last[1], last[3]):
        wrong.append(f"{name} '{text}' end offset {len(text)}: box {boxes[-1]}, expected an empty one at "
                     f"x {last[0] + last[2]} y {last[1]} height {last[3]}")
    return wrong


def main():
    pid = int(sys.argv[1])
    width, height = (int(n) for n in sys.argv[2].split("x"))
    scale = int(sys.argv[3])
    found = fields(pid)
    if len(found) != 3:
        print(f"{len(found)} text fields in the accessibility tree, expected 3")
        return 1
    measured = []
    for name, text, component in found:
        content = text.getText(0, -1)
        boxes = [text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS) for i in range(len(content) + 1)]
        extents = component.getExtents(pyatspi.DESKTOP_COORDS)
        measured.append((name, content, boxes, extents))
    shot = screen(width, height)
    wrong = []
    for name, content, boxes, extents in measured:
        if not content:
            wrong.append(f"{name}: empty")
            continue
        # Inside the field's frame; the rows of the line, and a pixel more on each side.
        inset = 3 * scale
        area = (extents.x + inset, extents.y + inset, extents.x + extents.width - 1 - inset,
                extents.y + extents.height - 1 - inset)
        rows = (min(b[1] for b in boxes) - 1, max(b[1] + b[3] for b in boxes))
        runs = glyphs(shot, width, area, rows, len(content))
        wrong += check(name, content, boxes, runs)
    print("\n".join(wrong) if wrong else
          "ok " + " ".join(f"{m[0]}='{m[1]}'@{m[3].x},{m[3].y}" for m in measured))
    return 1 if wrong else 0


sys.exit(main())
