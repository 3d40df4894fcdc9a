#include "platform/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace zelvano {

int& PlatformChoice::PreferX11(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    }
    return argc;
}

} // namespace zelvano
