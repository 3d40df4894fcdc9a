#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include <QString>
#include <QStringView>

namespace zelvano {

// What a screen reader says for a message: the message itself, or for a text too long to be listened to, its
// start, how many characters were left out and its end, where the reason usually stands.
class SpokenMessage {
public:
    SpokenMessage() = delete;

    // Returns message whole up to kSpokenWholeUpTo characters, else its start, Gap and its end (see Cut); a
    // NUL, at which a screen reader's text ends, by its name. Lays nothing out: cheap for millions. Does not
    // fail.
    [[nodiscard]] static QString Of(const QString& message);

    // Returns the end of the start and the start of the end (about kHead and kTail long) of a message longer
    // than both, moved inwards rather than part a surrogate pair; else the message's length twice. Whether a
    // message is shown or spoken whole is each caller's own rule.
    [[nodiscard]] static std::pair<qsizetype, qsizetype> Cut(const QString& message);
    // Returns what stands for the characters left out: " … N weitere Zeichen … ", a surrogate pair as one.
    [[nodiscard]] static QString Gap(QStringView leftOut);

    static constexpr qsizetype kSpokenWholeUpTo = 2000;
    static constexpr qsizetype kHead = 400;
    static constexpr qsizetype kTail = 100;
};

} // namespace zelvano
