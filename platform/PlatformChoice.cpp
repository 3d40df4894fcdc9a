#include "platform/PlatformChoice.h"

#include <QtGlobal>

namespace zelvano {

void PlatformChoice::PreferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

} // namespace zelvano
