#pragma once

#include <utility>

#include <QString>
#include <QStringView>

namespace zelvano {

// What a screen reader says for a message: the message itself, or for a text too long to be listened to, its
// start, how many characters were left out and its end, where the reason usually stands.
class SpokenMessage {
public:
    SpokenMessage() = delete;

    // Returns message whole up to kWholeUpTo characters, a longer one as its start, Gap and its end (see
    // Cut); a NUL, at which a screen reader's text ends, by its name. Lays nothing out, so it costs little
    // even for millions of characters. Does not fail.
    [[nodiscard]] static QString Of(const QString& message);

    // Returns where a message longer than kWholeUpTo is cut, as the end of its start and the start of its
    // end, about kHead and kTail characters long: the cuts move inwards rather than part a surrogate pair.
    // Returns the message's length twice for a shorter message.
    [[nodiscard]] static std::pair<qsizetype, qsizetype> Cut(const QString& message);
    // Returns what stands for the characters left out: " … N weitere Zeichen … ", a surrogate pair counting
    // as one.
    [[nodiscard]] static QString Gap(QStringView leftOut);

    static constexpr qsizetype kWholeUpTo = 2000;
    static constexpr qsizetype kHead = 400;
    static constexpr qsizetype kTail = 100;
};

} // namespace zelvano
