#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes THIRD-PARTY-NOTICES.txt: the notices of the parts of the toolchain
that zelvano.exe links in statically, as Debian's copyright files of those
packages give them, and the notice of the STL that libstdc++'s container
headers carry (Debian's copyright file of GCC leaves it out). It fails where
a notice it takes is no longer where it was, so that a changed toolchain
cannot drop one silently.

Usage: make-notices.py OUTPUT MINGW-COPYRIGHT GCC-COPYRIGHT STL-HEADER
  MINGW-COPYRIGHT  /usr/share/doc/mingw-w64-x86-64-dev/copyright
  GCC-COPYRIGHT    /usr/share/doc/gcc-mingw-w64-x86-64-posix/copyright
  STL-HEADER       the toolchain's bits/stl_vector.h
"""
import re
import sys

# The stanzas of mingw-w64's copyright file, by one of their Files
# patterns, whose licences ask for their notice with the program: the
# run-time's own (ZPL-2.1), its number formatting (Lucent) and winpthreads
# (expat, and its header's BSD licence). The start-up code's public-domain
# parts ask for nothing.
MINGW_STANZAS = [
    ("The mingw-w64 run-time (start-up code, C library additions)", "*"),
    ("The mingw-w64 run-time's number formatting (gdtoa, printf)", "mingw-w64-crt/gdtoa/*"),
    ("winpthreads, mingw-w64's POSIX threads", "mingw-w64-libraries/winpthreads/*"),
    ("winpthreads' pthread.h", "mingw-w64-libraries/winpthreads/include/pthread.h"),
]

# The parts of GCC's copyright file on its run-time libraries (libgcc,
# libstdc++), from a paragraph's first line to the last line kept.
GCC_PARTS = [
    ("GCC is Copyright (C)", "version."),
    ("Files that have exception clauses are licensed under the terms of the", "later version."),
    ("The following runtime libraries are licensed under the terms of the", " - libvtv"),
    ("GCC RUNTIME LIBRARY EXCEPTION", "requirements of the license of GCC."),
]


def fail(message):
    sys.exit(f"make-notices.py: {message}")


def paragraphs(text):
    """The paragraphs of a machine-readable copyright file, as dicts of
    field name to value (continuation lines kept as they are)."""
    result = []
    for block in re.split(r"\n[ \t]*\n", text):
        fields = {}
        name = None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = value.strip()
        if fields:
            result.append(fields)
    return result


def licence_text(stanzas, licence):
    """The licence's text: in the stanza itself or in a paragraph of its own."""
    name, _, text = licence.partition("\n")
    if text.strip():
        return name, text
    for stanza in stanzas:
        if "Files" not in stanza and stanza.get("License", "").partition("\n")[0] == name:
            return name, stanza["License"].partition("\n")[2]
    fail(f"no text for the licence {name}")


def unfold(text):
    """A field's continuation lines as plain text: one leading blank off, a
    lone "." an empty line."""
    lines = []
    for line in text.splitlines():
        line = line[1:] if line[:1] in (" ", "\t") else line
        lines.append("" if line.strip() == "." else line.rstrip())
    return "\n".join(lines).strip("\n")


def mingw_notices(path):
    stanzas = paragraphs(open(path, encoding="utf-8").read())
    out = []
    for title, pattern in MINGW_STANZAS:
        matches = [s for s in stanzas if pattern in s.get("Files", "").split()]
        if len(matches) != 1:
            fail(f"{path}: {len(matches)} stanzas for {pattern}, expected one")
        stanza = matches[0]
        name, text = licence_text(stanzas, stanza["License"])
        files = " ".join(stanza["Files"].split())
        out.append(f"{title}\nFiles: {files}\nCopyright: {unfold(stanza['Copyright'])}\n"
                   f"License: {name}\n\n{unfold(text)}")
    return out


def gcc_notices(path):
    lines = open(path, encoding="utf-8").read().splitlines()
    kept = []
    for first, last in GCC_PARTS:
        try:
            start = next(i for i, line in enumerate(lines) if line.startswith(first))
            end = next(i for i in range(start, len(lines)) if lines[i].rstrip().endswith(last.strip()))
        except StopIteration:
            fail(f"{path}: no paragraph from '{first}' to '{last}'")
        kept.append("\n".join(line.rstrip() for line in lines[start:end + 1]))
    return ["The GCC run-time libraries (libgcc, libstdc++)\n\n" + "\n\n".join(kept)]


def stl_notice(path):
    text = open(path, encoding="utf-8").read()
    match = re.search(r"/\*\s*\n((?: \*.*\n)*? \* Copyright \(c\) 1994\n(?: \*.*\n)*?) \*/", text)
    if not match:
        fail(f"{path}: no Hewlett-Packard notice")
    body = "\n".join(re.sub(r"^ \* ?", "", line) for line in match.group(1).splitlines())
    return ["libstdc++'s containers and algorithms, from the STL of Hewlett-Packard and Silicon "
            "Graphics\n(as its headers carry it)\n\n" + body.strip("\n")]


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    output, mingw, gcc, stl = argv[1:]
    notices = mingw_notices(mingw) + gcc_notices(gcc) + stl_notice(stl)
    head = ("Zelvano: Hinweise zu Teilen anderer / third-party notices\n\n"
            "zelvano.exe enthält Teile der folgenden Bibliotheken, beim Bauen mit Debians\n"
            "mingw-w64 fest eingebunden; ihre Hinweise folgen, wie Debian sie angibt.\n"
            "zelvano.exe contains parts of the following libraries, linked in when it was\n"
            "built with Debian's mingw-w64; their notices follow as Debian gives them.")
    rule = "\n\n" + "-" * 72 + "\n\n"
    text = head + rule + rule.join(notices) + "\n"
    with open(output, "w", encoding="utf-8", newline="\r\n") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv)
