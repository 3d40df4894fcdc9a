#include "platform/PlatformChoice.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

namespace zelvano {

int& PlatformChoice::Choose(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    }
    // On GNOME and the other GTK desktops Qt would load its GTK theme plugin,
    // which brings up GTK itself: twice the start-up time and 13 MiB more,
    // for desktop colours, fonts and dialogs that the window's fixed design
    // does not use.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
        QGuiApplication::setDesktopSettingsAware(false);
    }
    return argc;
}

} // namespace zelvano
