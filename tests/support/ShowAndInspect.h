#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "platform/qt/errorbox/ErrorBox.h"
#include "tests/support/UnexpectedBoxGuard.h"

namespace zelvano {

// Shows the error box with message and hands the box to inspect while it is open; closes it afterwards
// unless inspect did. Returns whether the box was still open after inspect.
inline bool ShowAndInspect(const QString& message, const std::function<void(QDialog& box)>& inspect)
{
    const UnexpectedBoxGuard::Expecting expecting;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        inspect(*box);
        if (box != nullptr && box->isVisible()) {
            stillOpen = true;
            box->reject();
        }
    });
    ShowErrorBox(QStringLiteral("Zelvano"), message);
    return stillOpen;
}

} // namespace zelvano
