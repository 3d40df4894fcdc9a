#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares what a screen magnifier reads of the program with the screen, in
screen coordinates: each character's box in the text fields (AT-SPI's
character extents) must cover its glyph's ink within a pixel and no other
glyph's, and the box at the end of the text must be empty and right after
the last character; the window's box must be its X window's, and the boxes
of a label, the button and a field, in the same system, must lie in the
window and hold their texts' ink, a label's and the button's within a few
pixels on each side of it.

Usage: character_extents.py PID WIDTHxHEIGHT SCALE WINDOW
Prints "ok" and each field's name, text and top left corner, or what is
wrong; exit code 1 when something is."""
import subprocess
import sys

import pyatspi

TOLERANCE = 1


def objects(pid, roles):
    """The program's objects of those roles, in tree order."""
    found = []

    def walk(node):
        if node.getRole() in roles:
            found.append(node)
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i))

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            walk(app)
    return found


def fields(pid):
    """The program's text fields: (name, text interface, component)."""
    return [(node.name, node.queryText(), node.queryComponent())
            for node in objects(pid, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))]


def x_window(window):
    """The X window's client area on the screen: (x, y, width, height)."""
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
    return tuple(int(value[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def ink(shot, width, box, scale):
    """The dark pixels' bounds inside the box, a frame's width in from its edges:
    (left, top, right, bottom), or None."""
    x, y, w, h = box
    inset = round(2 * scale)
    levels = sorted(shot[row * width + col] for row in range(y + inset, y + h - inset)
                    for col in range(x + inset, x + w - inset))
    if not levels:
        return None
    background = levels[len(levels) // 2]
    dark = [(col, row) for row in range(y + inset, y + h - inset) for col in range(x + inset, x + w - inset)
            if abs(shot[row * width + col] - background) > 128]
    if not dark:
        return None
    return (min(c for c, _ in dark), min(r for _, r in dark), max(c for c, _ in dark), max(r for _, r in dark))


def check_components(pid, window, shot, width, scale, seen):
    """What is wrong with the boxes of the window, a label, the button and a
    field, one a line; each box goes to seen."""
    wrong = []
    frames = objects(pid, (pyatspi.ROLE_FRAME,))
    if len(frames) != 1:
        return [f"{len(frames)} frames in the accessibility tree, expected 1"]
    on_screen = x_window(window)
    frame = frames[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    frame = (frame.x, frame.y, frame.width, frame.height)
    seen.append(f"window={','.join(map(str, frame))}")
    if any(abs(a - b) > TOLERANCE for a, b in zip(frame, on_screen)):
        wrong.append(f"window: box {frame}, on the screen at {on_screen} (x y width height)")
    label = objects(pid, (pyatspi.ROLE_LABEL,))[0]
    button = objects(pid, (pyatspi.ROLE_PUSH_BUTTON,))[0]
    field = objects(pid, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))[0]
    # How far the box may reach past its text's ink: a label's box is its caption's, a button's the
    # caption's with the button's margins.
    for node, reach in ((label, (3, 3)), (button, (None, None)), (field, (None, None))):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = (e.x, e.y, e.width, e.height)
        seen.append(f"{node.getRoleName().replace(' ', '-')}={','.join(map(str, box))}")
        what = f"{node.getRoleName()} '{node.name}': box {box}"
        if (e.x < frame[0] - TOLERANCE or e.y < frame[1] - TOLERANCE or
                e.x + e.width > frame[0] + frame[2] + TOLERANCE or e.y + e.height > frame[1] + frame[3] + TOLERANCE):
            wrong.append(f"{what} is not inside the window's {frame}")
            continue
        bounds = ink(shot, width, box, 0 if node is label else scale)
        if bounds is None:
            wrong.append(f"{what} holds no text")
            continue
        left, top, right, bottom = bounds
        if reach[0] is not None:
            limit = round(reach[0] * scale) + TOLERANCE
            if left - e.x > limit or e.x + e.width - 1 - right > limit:
                wrong.append(f"{what} reaches past its ink x {left}..{right} by more than {limit} px")
        elif node is button:
            # The caption stands in the button's middle.
            if abs((left + right) / 2 - (e.x + (e.width - 1) / 2)) > 2 * TOLERANCE:
                wrong.append(f"{what}: its caption's ink x {left}..{right} is not in its middle")
    return wrong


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
    scale = float(sys.argv[3])
    window = sys.argv[4]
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
        inset = round(3 * scale)
        area = (extents.x + inset, extents.y + inset, extents.x + extents.width - 1 - inset,
                extents.y + extents.height - 1 - inset)
        rows = (min(b[1] for b in boxes) - 1, max(b[1] + b[3] for b in boxes))
        runs = glyphs(shot, width, area, rows, len(content))
        wrong += check(name, content, boxes, runs)
    seen = []
    wrong += check_components(pid, window, shot, width, scale, seen)
    print("\n".join(wrong) if wrong else
          "ok " + " ".join(f"{m[0]}='{m[1]}'@{m[3].x},{m[3].y}" for m in measured) + "; " + " ".join(seen))
    return 1 if wrong else 0


sys.exit(main())
