#pragma once

namespace zelvano {

// Returns whether a line ends after c, at one of Unicode's mandatory breaks (CR LF being one), as in the
// error box: LF, CR, VT, FF, NEL and the line and paragraph separators.
constexpr bool IsLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

// Returns whether a pasted text's line ends at c. The one difference from IsLineBreak: a field keeps VT and
// FF, which no clipboard owner writes between lines, as it keeps a tab; they show in the box's note.
constexpr bool EndsPastedLine(char32_t c)
{
    return IsLineBreak(c) && c != u'\v' && c != u'\f';
}

} // namespace zelvano
