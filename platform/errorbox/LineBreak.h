#pragma once

namespace zelvano {

// Returns whether a line ends after the character c: LF, CR (CR LF being one break), VT, FF, NEL and the
// line and paragraph separators, the mandatory breaks of Unicode's line breaking. The error box starts a
// new line at each of them.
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
