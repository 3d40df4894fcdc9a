#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// Returns whether a line ends after c, at one of Unicode's mandatory breaks (CR LF being one): LF, CR, VT,
// FF, NEL and the line and paragraph separators. The error box breaks its lines there.
constexpr bool IsLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

// Returns whether a pasted text's line ends at c: at a line break but VT and FF, which no clipboard owner
// writes between lines; a field keeps them as it keeps a tab, and the error box's note names them.
constexpr bool EndsPastedLine(char32_t c)
{
    return IsLineBreak(c) && c != u'\v' && c != u'\f';
}

} // namespace zelvano
