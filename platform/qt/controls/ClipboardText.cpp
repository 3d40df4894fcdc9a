// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/ClipboardText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include "platform/qt/errorbox/ErrorBox.h"
#include "platform/qt/text/LineBreak.h"

namespace zelvano {

QString ClipboardText(QClipboard::Mode mode)
{
    try {
        // A text of some hundred megabytes is held three times over while it comes: as it is sent, as UTF-8
        // and as UTF-16. Only its first line is kept, so nothing later copies the rest.
        QString text = QGuiApplication::clipboard()->text(mode);
        const auto end =
            std::find_if(text.cbegin(), text.cend(), [](QChar c) { return EndsPastedLine(c.unicode()); });
        if (end != text.cend()) {
            text = text.left(end - text.cbegin() + 1);
        }
        return text;
    } catch (const std::bad_alloc&) {
        // Whatever the fetch held is given back by now.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                try {
                    ShowErrorBox(QCoreApplication::applicationName(),
                                 QStringLiteral("Der Text wird nicht eingefügt: Für ihn reicht der "
                                                "Arbeitsspeicher nicht."));
                } catch (const std::bad_alloc&) {
                    std::fprintf(
                        stderr,
                        "%s: Der Text wird nicht eingefügt: Für ihn reicht der Arbeitsspeicher nicht.\n",
                        program_invocation_short_name);
                }
            },
            Qt::QueuedConnection);
        return {};
    }
}

} // namespace zelvano
