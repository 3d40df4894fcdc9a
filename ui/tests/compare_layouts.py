#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the window's two stored layouts, the Qt Designer file and the
Windows side's table: the same window, the same controls in the same order
with the same kinds, texts, positions and sizes, the same tab order and the
same labels heading the same fields. Prints each difference; exit code 1 if
there is any.

Usage: compare_layouts.py TFORM1.UI TFORM1LAYOUT.CPP [--drift]
With --drift it also checks that a change to any single value of the table
is found."""
import re
import sys
import xml.etree.ElementTree as ET

STRING = r'"((?:[^"\\]|\\.)*)"'
NUMBER = r'(-?\d+)'


def from_ui(text):
    root = ET.fromstring(text)
    form = root.find('widget')

    def prop(widget, name):
        return widget.find(f"property[@name='{name}']")

    def rect(widget, name):
        r = prop(widget, name).find('rect')
        return tuple(int(r.find(k).text) for k in ('x', 'y', 'width', 'height'))

    def string(widget, name, tag='string'):
        p = prop(widget, name)
        return None if p is None else p.find(tag).text or ''

    layout = {
        'caption': string(form, 'windowTitle'),
        'outer': rect(form, 'outerGeometry'),
        'face': prop(form, 'font').find('font/family').text,
        'pixels': int(prop(form, 'fontPixelSize').find('number').text),
        'controls': [],
    }
    for widget in form.findall('widget'):
        layout['controls'].append({
            'name': widget.get('name'),
            'kind': widget.get('class').split('::')[-1],
            'text': string(widget, 'text'),
            'rect': rect(widget, 'geometry'),
            'heads': string(widget, 'buddy', 'cstring'),
        })
    layout['tab order'] = [t.text for t in root.findall('tabstops/tabstop')]
    return layout


def from_table(text):
    form = re.search(r'FormLayout\s+\w+\s*\{\s*' + STRING + r'\s*,' + r'\s*,'.join([r'\s*' + NUMBER] * 4) +
                     r'\s*,\s*' + STRING + r'\s*,\s*' + NUMBER + r'\s*\}', text)
    if not form:
        raise ValueError('no FormLayout row')
    rows = {}
    for m in re.finditer(r'ControlLayout\s+(\w+)\s*\{\s*' + STRING + r'\s*,\s*' + STRING + r'\s*,' +
                         r'\s*,'.join([r'\s*' + NUMBER] * 4) + r'\s*,\s*(kNoTabStop|\d+)\s*(?:,\s*' + STRING +
                         r'\s*)?\}', text):
        rows[m.group(1)] = m
    layout = {
        'caption': form.group(1),
        'outer': tuple(int(form.group(i)) for i in range(2, 6)),
        'face': form.group(6),
        'pixels': int(form.group(7)),
        'controls': [],
    }
    tabs = []
    for member, kind, row in re.findall(r'(\w+)\s*=\s*(?:\w+\.)?Add<(\w+)>\((\w+)\)', text):
        if row not in rows:
            raise ValueError(f'{member} is made from {row}, which is no row')
        m = rows[row]
        layout['controls'].append({
            'name': m.group(2),
            'kind': kind,
            'text': m.group(3),
            'rect': tuple(int(m.group(i)) for i in range(4, 8)),
            'heads': m.group(9),
        })
        if m.group(2) != member:
            raise ValueError(f'{member} is made from the row of {m.group(2)}')
        if m.group(8) != 'kNoTabStop':
            tabs.append((int(m.group(8)), m.group(2)))
    if sorted(n for n, _ in tabs) != list(range(len(tabs))):
        raise ValueError(f'the tab orders {sorted(tabs)} are not 0, 1, 2, ... each once')
    layout['tab order'] = [name for _, name in sorted(tabs)]
    return layout


def differences(ui, table):
    found = []
    for key in ('caption', 'outer', 'face', 'pixels', 'tab order'):
        if ui[key] != table[key]:
            found.append(f'{key}: {ui[key]!r} in the .ui file, {table[key]!r} in the table')
    names_ui = [c['name'] for c in ui['controls']]
    names_table = [c['name'] for c in table['controls']]
    if names_ui != names_table:
        found.append(f'controls: {names_ui} in the .ui file, {names_table} in the table')
    for a, b in zip(ui['controls'], table['controls']):
        for key in ('kind', 'text', 'rect', 'heads'):
            if a[key] != b[key]:
                found.append(f"{a['name']} {key}: {a[key]!r} in the .ui file, {b[key]!r} in the table")
    return found


def compare(ui_text, table_text):
    try:
        return differences(from_ui(ui_text), from_table(table_text))
    except (ValueError, AttributeError) as error:
        return [f'unreadable: {error}']


def main():
    ui_text = open(sys.argv[1], encoding='utf-8').read()
    table_text = open(sys.argv[2], encoding='utf-8').read()
    found = compare(ui_text, table_text)
    for line in found:
        print(line)
    if '--drift' in sys.argv[3:] and not found:
        # Each number and each string of the table's rows, changed alone.
        body = table_text[table_text.index('FormLayout'):]
        start = len(table_text) - len(body)
        for m in re.finditer(r'"[^"]*"|\b\d+\b|kNoTabStop', body):
            value = m.group(0)
            changed = '"x' + value[1:] if value.startswith('"') else ('7' if value == 'kNoTabStop' else
                                                                     str(int(value) + 1))
            mutated = table_text[:start + m.start()] + changed + table_text[start + m.end():]
            if not compare(ui_text, mutated):
                found.append(f'a change of {value} at offset {start + m.start()} goes unnoticed')
                print(found[-1])
    sys.exit(1 if found else 0)


if __name__ == '__main__':
    main()
