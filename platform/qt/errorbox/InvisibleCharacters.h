#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>
#include <QStringView>

namespace zelvano {

// Names the characters of a text that a reader cannot see for what they are: those that draw nothing
// (controls, format characters such as soft hyphens, direction marks and zero-width spaces), blanks other
// than the plain one, and look-alikes of the digits and signs a number is written with.
class InvisibleCharacters {
public:
    // Returns one German sentence naming the first kMaxNamed such characters of text by code point and name,
    // with how often each occurs, in order of first occurrence; empty if text holds none. Does not fail.
    static QString Describe(QStringView text);

    static constexpr int kMaxNamed = 8;
};

} // namespace zelvano
