// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/errorbox/InvisibleCharacters.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include <QHash>
#include <QLocale>
#include <QStringList>

namespace zelvano {

namespace {

// Names for the ones a reader is most likely to meet, by code point.
constexpr std::pair<char32_t, const char*> kNames[] = {
    {0x0000, "Nullzeichen"},
    {0x0009, "Tabulator"},
    {0x000A, "Zeilenvorschub"},
    {0x000D, "Wagenrücklauf"},
    {0x00A0, "geschütztes Leerzeichen"},
    {0x00AD, "weicher Trennstrich"},
    {0x034F, "Graphemverbinder"},
    {0x061C, "arabische Buchstabenmarke"},
    {0x2007, "Ziffernleerzeichen"},
    {0x2009, "schmales Leerzeichen"},
    {0x200A, "Haarleerzeichen"},
    {0x200B, "Leerzeichen ohne Breite"},
    {0x200C, "Bindungsverhinderer"},
    {0x200D, "Verbinder ohne Breite"},
    {0x200E, "Links-nach-rechts-Marke"},
    {0x200F, "Rechts-nach-links-Marke"},
    {0x2010, "Bindestrich"},
    {0x2011, "geschützter Bindestrich"},
    {0x2012, "Ziffernstrich"},
    {0x2013, "Halbgeviertstrich"},
    {0x2014, "Geviertstrich"},
    {0x2015, "Querstrich"},
    {0x2028, "Zeilentrenner"},
    {0x2029, "Absatztrenner"},
    {0x202A, "Links-nach-rechts-Einbettung"},
    {0x202B, "Rechts-nach-links-Einbettung"},
    {0x202C, "Ende der Einbettung"},
    {0x202D, "Links-nach-rechts-Überschreibung"},
    {0x202E, "Rechts-nach-links-Überschreibung"},
    {0x202F, "schmales geschütztes Leerzeichen"},
    {0x2060, "Wortverbinder"},
    {0x2066, "Links-nach-rechts-Isolierung"},
    {0x2067, "Rechts-nach-links-Isolierung"},
    {0x2068, "Isolierung nach dem ersten starken Zeichen"},
    {0x2069, "Ende der Isolierung"},
    {0x2212, "Minuszeichen"},
    {0x2800, "leeres Braillemuster"},
    {0x3000, "ideografisches Leerzeichen"},
    {0xFE63, "kleiner Bindestrich"},
    {0xFEFF, "Byte-Order-Mark"},
};

// Returns the code point that starts at i in text and moves i past it; a lone surrogate stands for itself.
char32_t NextCodePoint(QStringView text, qsizetype& i)
{
    const char16_t c = text[i++].unicode();
    if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate()) {
        return QChar::surrogateToUcs4(c, text[i++].unicode());
    }
    return c;
}

constexpr bool IsPrintableAscii(char32_t c)
{
    return c >= 0x20 && c < 0x7F;
}

// Characters that draw nothing although they are neither controls nor format characters.
bool IsIgnorable(char32_t c)
{
    return c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
           c == 0x3164 || c == 0xFFA0 || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The German name of c if a reader cannot see it for what it is, else an empty text.
QString NameOf(char32_t c)
{
    if (IsPrintableAscii(c)) {
        return {};
    }
    const auto* named =
        std::find_if(std::begin(kNames), std::end(kNames),
                     [c](const std::pair<char32_t, const char*>& entry) { return entry.first == c; });
    if (named != std::end(kNames)) {
        return QString::fromUtf8(named->second);
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return QStringLiteral("Vollbreitenform von %1").arg(QChar(char16_t(c - 0xFEE0)));
    }
    if (c >= 0x1D7CE && c <= 0x1D7FF) {
        return QStringLiteral("mathematische Ziffer %1").arg((c - 0x1D7CE) % 10);
    }
    if ((c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) {
        return QStringLiteral("Variantenselektor");
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return QStringLiteral("Steuerzeichen");
    case QChar::Other_Format:
        return QStringLiteral("Formatzeichen");
    case QChar::Separator_Space:
        return QStringLiteral("Leerzeichen");
    case QChar::Separator_Line:
        return QStringLiteral("Zeilentrenner");
    case QChar::Separator_Paragraph:
        return QStringLiteral("Absatztrenner");
    default:
        return IsIgnorable(c) ? QStringLiteral("unsichtbares Zeichen") : QString();
    }
}

} // namespace

QString DescribeInvisibleCharacters(QStringView text)
{
    // How often each character met occurs, -1 where a reader sees it; the others by first occurrence.
    QHash<char32_t, qsizetype> counts;
    std::vector<char32_t> unseen;
    // A text of millions of one character should not cost millions of lookups.
    char32_t previous = 0x20;
    auto count = counts.end();
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < text.size();) {
        // Printable ASCII, most of most texts, skipped sixteen at a time: five times faster on many digits.
        if (i + 16 <= text.size() && std::all_of(units + i, units + i + 16, IsPrintableAscii)) {
            i += 16;
            continue;
        }
        if (IsPrintableAscii(units[i])) {
            ++i;
            continue;
        }
        const char32_t c = NextCodePoint(text, i);
        if (c != previous) {
            previous = c;
            count = counts.find(c);
            if (count == counts.end()) {
                const bool seen = NameOf(c).isEmpty();
                count = counts.insert(c, seen ? -1 : 0);
                if (!seen) {
                    unseen.push_back(c);
                }
            }
        }
        if (*count >= 0) {
            ++*count;
        }
    }
    QStringList named;
    const QLocale german(QLocale::German);
    for (const char32_t c : unseen) {
        if (named.size() == kMaxInvisibleNamed) {
            break;
        }
        const QString code =
            QStringLiteral("U+%1 (%2)")
                .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'), NameOf(c));
        named.append(counts.value(c) > 1 ? german.toString(counts.value(c)) + QStringLiteral(" × ") + code
                                         : code);
    }
    QString description = named.join(QStringLiteral(", "));
    if (unseen.size() > std::size_t(kMaxInvisibleNamed)) {
        description += QStringLiteral(" und %1 weitere").arg(unseen.size() - std::size_t(kMaxInvisibleNamed));
    }
    return description;
}

} // namespace zelvano
