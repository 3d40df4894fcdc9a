// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Brings Qt up as the program does, through the start-up environment alone, and shows a plain window named
// "startup_probe" until it is closed: what the start-up room's display tests start, so that they
// see this room and nothing above it.
#include <QApplication>
#include <QWidget>

#include "platform/qt/startup/StartupEnvironment.h"

int main(int argc, char* argv[])
{
    QApplication application(zelvano::StartupEnvironment::Prepare(argc, argv), argv);
    zelvano::StartupEnvironment::Confirm();
    QWidget window;
    window.setWindowTitle(QStringLiteral("startup_probe"));
    window.resize(200, 100);
    window.show();
    return QApplication::exec();
}
