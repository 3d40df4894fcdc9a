#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// Returns whether a line ends after c, at one of Unicode's mandatory breaks (CR LF being one): LF, CR, VT,
// FF, NEL and the line and paragraph separators. The error box breaks its lines there, and a field cuts a
// pasted text at the first of them but VT and FF.
constexpr bool IsLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

} // namespace zelvano
