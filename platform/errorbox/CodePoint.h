#pragma once

#include <QChar>
#include <QStringView>

namespace zelvano {

// Returns the code point that starts at i in text (i < text.size()) and moves i past it: a surrogate pair
// is one code point, a surrogate without its partner stands for itself. Does not fail.
inline char32_t NextCodePoint(QStringView text, qsizetype& i)
{
    const char16_t c = text[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate()) {
        return QChar::surrogateToUcs4(c, text[i++].unicode());
    }
    return c;
}

} // namespace zelvano
