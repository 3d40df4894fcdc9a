#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every tracked file that can carry one, and has none yet, its licence
# header: an SPDX-FileCopyrightText line with the year the file came into
# the project and an SPDX-License-Identifier line, in the file's own comment
# syntax, at its top but after a first line that must stay first (#!,
# #pragma once, <?xml ...?>). Files without comments, pictures and debian/
# are described in .reuse/dep5 instead. Running it again changes nothing.
# Usage: add-spdx-headers.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
holder='Die Zelvano-Entwickler <zelvano@example.org>'
# Split, so that REUSE does not take these for this file's own tags.
copyright_tag="SPDX-File""CopyrightText:"
licence_tag="SPDX-License""-Identifier:"

# style FILE: prints the comment's opening and closing, tab-separated, or
# nothing where the file gets no header.
style()
{
    case $1 in
    debian/* | LICENSE | LICENSES/* | .reuse/* | *.png | *.svg | *.xpm | *.ui | *.json | windows/README.txt.in) ;;
    *.cpp | *.h | *.rc.in) printf '// \t\n' ;;
    *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | .ci/run | .gitignore | .shellcheckrc | .clang-format | \
        *.desktop | *.dict | *lintian-overrides) printf '# \t\n' ;;
    *.nsi) printf '; \t\n' ;;
    *.1.in) printf '.\\" \t\n' ;;
    *.md | *.qrc | *.xml.in | *.manifest.in) printf '<!-- \t -->\n' ;;
    *) echo "add-spdx-headers.sh: no comment syntax known for $1; add it here or to .reuse/dep5" >&2 ;;
    esac
}

git ls-files -z | while IFS= read -r -d '' file; do
    if [ ! -f "$file" ] || [ -L "$file" ]; then continue; fi
    grep -q "$licence_tag" "$file" && continue
    comment=$(style "$file")
    [ -n "$comment" ] || continue
    open=${comment%%$'\t'*}
    close=${comment#*$'\t'}
    licence=GPL-3.0-or-later
    case $file in *.metainfo.xml.in) licence=CC0-1.0 ;; esac
    year=$(git log --follow --diff-filter=A --format=%ad --date=format:%Y -- "$file" | tail -n 1)
    [ -n "$year" ] || year=$(date -u +%Y)
    header="$open$copyright_tag $year $holder$close"$'\n'"$open$licence_tag $licence$close"
    first=$(head -n 1 "$file")
    case $first in
    '#!'* | '#pragma once'* | '<?xml '*)
        { printf '%s\n%s\n' "$first" "$header"; tail -n +2 "$file"; } >"$file.spdx"
        ;;
    *) { printf '%s\n' "$header"; cat "$file"; } >"$file.spdx" ;;
    esac
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
    echo "$file"
done
