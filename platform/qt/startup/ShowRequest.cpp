// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/ShowRequest.h"

namespace zelvano {

ShowRequest StartupShowRequest(const QStringList& arguments)
{
    ShowRequest request = ShowRequest::Normal;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-iconic")) {
            request = ShowRequest::MinimizedWithoutActivation;
        } else if (arguments[i] == QLatin1String("-maximized")) {
            request = ShowRequest::Maximized;
        }
    }
    return request;
}

} // namespace zelvano
