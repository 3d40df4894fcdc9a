#include "platform/startup/TaskBarEntry.h"

#include <cstdint>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

namespace zelvano {

void TaskBarEntry::SetTitle(QWidget& window, const QString& title)
{
    window.setWindowIconText(title);
    // Other platforms may offer an X11 interface too (offscreen does, without
    // a connection), but only xcb's windows are X11 windows.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // WM_ICON_NAME is Latin-1; _NET_WM_ICON_NAME, which task bars prefer,
    // carries any title in full.
    const QByteArray bytes = title.toLatin1();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(bytes.size()),
                        bytes.constData());
}

} // namespace zelvano
