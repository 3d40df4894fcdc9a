// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/StartupRequest.h"

#include <QWidget>

namespace zelvano {

StartupRequest::StartupRequest(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-iconic")) {
            kind_ = Kind::MinimizedWithoutActivation;
        } else if (arguments[i] == QLatin1String("-maximized")) {
            kind_ = Kind::Maximized;
        }
    }
}

void StartupRequest::Show(QWidget& window) const
{
    switch (kind_) {
    case Kind::Maximized:
        window.showMaximized();
        break;
    case Kind::MinimizedWithoutActivation:
        // Mapped iconic, it stays in the task bar until the user restores it, and keeps its normal geometry.
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.showMinimized();
        break;
    case Kind::Normal:
        window.show();
        break;
    }
}

} // namespace zelvano
