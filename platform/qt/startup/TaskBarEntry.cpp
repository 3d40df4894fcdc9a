// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/TaskBarEntry.h"

#include <cstdint>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

namespace zelvano {

void SetTaskBarTitle(QWidget& window, const QString& title)
{
    window.setWindowIconText(title);
    // Offscreen offers an X11 interface too, but only xcb's windows are X11's.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    // WM_ICON_NAME is Latin-1; _NET_WM_ICON_NAME, which task bars prefer, carries any title in full.
    const QByteArray bytes = title.toLatin1();
    xcb_change_property(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(),
                        XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(bytes.size()),
                        bytes.constData());
}

} // namespace zelvano
