#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs files into a zip that is the same bytes wherever it is made: the
entries in the order given, each with the same date, and the attributes that
Windows' own zip folders write, so nothing of the builder's clock, umask or
owner gets in.

Usage: make-zip.py ZIP FOLDER DATE NAME=FILE...
  FOLDER  the one folder in the zip that holds the files
  DATE    YYYY-MM-DD, the entries' date (00:00)
"""
import os
import sys
import zipfile


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    zip_path, folder, date = argv[1:4]
    year, month, day = (int(part) for part in date.split("-"))
    with zipfile.ZipFile(zip_path + ".tmp", "w") as archive:
        for pair in argv[4:]:
            name, path = pair.split("=", 1)
            entry = zipfile.ZipInfo(f"{folder}/{name}", (year, month, day, 0, 0, 0))
            entry.create_system = 0  # MS-DOS: attributes only, no Unix mode
            entry.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)

    os.replace(zip_path + ".tmp", zip_path)


if __name__ == "__main__":
    main(sys.argv)
