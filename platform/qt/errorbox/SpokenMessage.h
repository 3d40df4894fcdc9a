#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include <QString>
#include <QStringView>

// What a screen reader says for a message: the message itself, or for a text too long to be listened to, its
// start, how many characters were left out and its end, where the reason usually stands.
namespace zelvano {

inline constexpr qsizetype kSpokenWholeUpTo = 2000;
inline constexpr qsizetype kSpokenHead = 400;
inline constexpr qsizetype kSpokenTail = 100;

// Returns message whole up to kSpokenWholeUpTo characters, else its start, SpokenGap and its end (see
// SpokenCut); a NUL, at which a screen reader's text ends, by its name. Lays nothing out: cheap for millions.
// Does not fail.
[[nodiscard]] QString SpokenMessage(const QString& message);

// Returns the end of the start and the start of the end (about kSpokenHead and kSpokenTail long) of a message
// longer than both, moved inwards rather than part a surrogate pair; else the message's length twice. Whether
// a message is shown or spoken whole is each caller's own rule.
[[nodiscard]] std::pair<qsizetype, qsizetype> SpokenCut(const QString& message);

// Returns what stands for the characters left out: " … N weitere Zeichen … ", a surrogate pair as one.
[[nodiscard]] QString SpokenGap(QStringView leftOut);

} // namespace zelvano
