#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>
#include <QStringView>

namespace zelvano {

inline constexpr int kMaxInvisibleNamed = 8;

// Returns one German sentence naming the first kMaxInvisibleNamed characters of text that a reader cannot see
// for what they are, by code point and name, with how often each occurs, in order of first occurrence: those
// that draw nothing (controls, format characters such as soft hyphens, direction marks and zero-width
// spaces), blanks other than the plain one, and look-alikes of the digits and signs a number is written with.
// Empty if text holds none. Does not fail.
[[nodiscard]] QString DescribeInvisibleCharacters(QStringView text);

} // namespace zelvano
