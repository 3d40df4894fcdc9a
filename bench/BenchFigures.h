#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cstddef>
#include <vector>

#include <QString>

namespace zelvano {

// Takes at least one figure; returns their median.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Returns count digits "1234567890123…", a long decimal text of no special shape.
inline QString Digits(qsizetype count)
{
    QString digits;
    digits.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        digits.append(QLatin1Char(char('0' + (i + 1) % 10)));
    }
    return digits;
}

} // namespace zelvano
