/*
 * Fills in QT_QPA_PLATFORM when the environment gives only DISPLAY.
 */
#include "platform/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace zelvano {

int& PlatformChoice::Choose(int& argc)
{
    // A variable set to an empty string counts as absent here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    }
    return argc;
}

} // namespace zelvano
