#pragma once

#include <QString>

namespace zelvano {

// What a screen reader says for a message: the message itself, or for a text too long to be listened to,
// its start, how many characters were left out and its end, where the reason usually stands.
class SpokenMessage {
public:
    SpokenMessage() = delete;

    // Takes the message as shown. Returns it whole up to kWholeUpTo characters; a longer one as its first
    // kHead characters, "… N weitere Zeichen …" and its last kTail characters, never splitting a character
    // in two. Reads the text once and lays nothing out, so it costs little even for millions of characters.
    // Does not fail.
    [[nodiscard]] static QString Of(const QString& message);

    static constexpr qsizetype kWholeUpTo = 2000;
    static constexpr qsizetype kHead = 400;
    static constexpr qsizetype kTail = 100;
};

} // namespace zelvano
