// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/errorbox/SpokenMessage.h"

#include <QLocale>

namespace zelvano {

namespace {

// text with each NUL said by name.
QString Audible(QString text)
{
    return text.replace(QChar(u'\0'), QStringLiteral(" Nullzeichen "));
}

} // namespace

std::pair<qsizetype, qsizetype> SpokenCut(const QString& message)
{
    if (message.size() <= kSpokenHead + kSpokenTail) {
        return {message.size(), message.size()};
    }
    const qsizetype head = message.at(kSpokenHead - 1).isHighSurrogate() ? kSpokenHead - 1 : kSpokenHead;
    const qsizetype tail = message.size() - kSpokenTail;
    return {head, message.at(tail).isLowSurrogate() ? tail + 1 : tail};
}

QString SpokenGap(QStringView leftOut)
{
    // Counted without decoding, in a loop the compiler can vectorize: millions of characters would feel it.
    const char16_t* units = leftOut.utf16();
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < leftOut.size(); ++i) {
        pairs += qsizetype((units[i - 1] & 0xFC00) == 0xD800) & qsizetype((units[i] & 0xFC00) == 0xDC00);
    }
    const qsizetype count = leftOut.size() - pairs;
    return QStringLiteral(" … %1 weitere Zeichen … ").arg(QLocale(QLocale::German).toString(count));
}

QString SpokenMessage(const QString& message)
{
    if (message.size() <= kSpokenWholeUpTo) {
        return Audible(message);
    }
    const auto [head, tail] = SpokenCut(message);
    return Audible(message.left(head)) + SpokenGap(QStringView(message).sliced(head, tail - head)) +
           Audible(message.sliced(tail));
}

} // namespace zelvano
