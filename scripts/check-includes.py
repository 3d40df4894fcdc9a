#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the include rules of the tracked C++ files: a room includes only
itself and the rooms below it, neither side of the layer includes the other,
and the code written once for both platforms (the engine, the layer's
contract and what both sides share, the window code) includes nothing but the
standard library beside its own rooms, so that a call to either platform
there fails to compile on both. Prints each breach; exit code 1 if there is
any.

Usage: check-includes.py [ROOT]"""
import re
import subprocess
import sys

# The C++ standard library's headers, and the C library's as C++ names them.
STANDARD = set('''
algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits clocale
cmath compare concepts cstdarg cstddef cstdint cstdio cstdlib cstring ctime cwchar cwctype deque exception
execution filesystem format forward_list fstream functional initializer_list iomanip ios iosfwd iostream
istream iterator limits list locale map memory memory_resource mutex new numbers numeric optional ostream
queue random ranges ratio regex scoped_allocator set shared_mutex source_location span sstream stack
stdexcept stop_token streambuf string string_view system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility variant vector version
'''.split())

ENGINE = ('conversion/',)
CONTRACT = ('platform/controls/',)
COMMON = ('platform/common/',) + CONTRACT + ENGINE
SUPPORT = ('tests/support/',)

# The first rule whose folder or file starts a path holds for it: the quoted includes it may make, and
# whether its angle-bracket includes must be the standard library's (test frameworks aside in tests).
RULES = [
    ('conversion/', ENGINE, True),
    ('platform/controls/', CONTRACT, True),
    ('platform/common/', COMMON, True),
    ('platform/qt/', ('platform/qt/',) + COMMON + SUPPORT, False),
    ('platform/win32/', ('platform/win32/',) + COMMON, False),
    ('ui/qt/', ('ui/', 'platform/qt/') + COMMON, False),
    ('ui/win32/', ('ui/', 'platform/win32/') + COMMON, False),
    ('ui/tests/', ('ui/', 'platform/qt/') + COMMON + SUPPORT, False),
    ('ui/', ('ui/',) + CONTRACT + ENGINE, True),
    ('app/qt/', ('app/', 'platform/qt/') + CONTRACT, False),
    ('app/win32/', ('app/', 'platform/win32/') + CONTRACT, False),
    ('app/', ('app/', 'ui/') + CONTRACT, True),
    ('tests/support/', SUPPORT + ('ui/', 'platform/qt/') + COMMON, False),
]

# What a room's tests may include beyond the standard library, though their room may not.
TEST_FRAMEWORKS = ('gtest/', 'benchmark/')

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def breaches(path, text):
    rule = next((r for r in RULES if path.startswith(r[0])), None)
    if rule is None:
        return []
    folder, allowed, standard_only = rule
    is_test = '/tests/' in path or '/fuzz/' in path
    found = []
    for kind, name in INCLUDE.findall(text):
        if kind == '"':
            # What moc makes of a file, and uic's of the stored layout for its loader, are generated beside it.
            generated = name.endswith('.moc') and '/' not in name
            generated = generated or (folder == 'ui/qt/' and name == 'ui_TForm1.h')
            if not name.startswith(allowed) and not generated:
                found.append(f'{path}: includes "{name}", which {folder} may not')
        elif standard_only and name not in STANDARD and not (is_test and name.startswith(TEST_FRAMEWORKS)):
            found.append(f'{path}: includes <{name}>, but {folder} is written for every platform and '
                         'includes only the standard library')
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    files = subprocess.run(['git', '-C', root, 'ls-files', '*.cpp', '*.h', '*.xpm'], check=True,
                           capture_output=True, text=True).stdout.split()
    found = []
    for path in files:
        with open(f'{root}/{path}', encoding='utf-8') as source:
            found += breaches(path, source.read())
    for line in found:
        print(line)
    sys.exit(1 if found else 0)


if __name__ == '__main__':
    main()
