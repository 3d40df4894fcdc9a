#include "platform/errorbox/SpokenMessage.h"

#include <QLocale>

namespace zelvano {

namespace {

// The number of characters in text, a pair of surrogates counting as one.
qsizetype CharacterCount(QStringView text)
{
    qsizetype count = text.size();
    for (const QChar c : text) {
        if (c.isLowSurrogate()) {
            --count;
        }
    }
    return count;
}

} // namespace

QString SpokenMessage::Of(const QString& message)
{
    if (message.size() <= kWholeUpTo) {
        return message;
    }
    // The cuts move inwards rather than part a surrogate pair.
    qsizetype head = kHead;
    if (message.at(head - 1).isHighSurrogate()) {
        --head;
    }
    qsizetype tail = message.size() - kTail;
    if (message.at(tail).isLowSurrogate()) {
        ++tail;
    }
    const QStringView view(message);
    const qsizetype omitted = CharacterCount(view.sliced(head, tail - head));
    return message.left(head) +
           QStringLiteral(" … %1 weitere Zeichen … ").arg(QLocale(QLocale::German).toString(omitted)) +
           message.sliced(tail);
}

} // namespace zelvano
