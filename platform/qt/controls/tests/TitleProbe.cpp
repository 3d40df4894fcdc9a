// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the application title that this executable gets under its current
// file name, so a test can copy it under other names.
#include <QString>
#include <QTextStream>

#include "platform/controls/TApplication.h"
#include "platform/qt/controls/TResources.h"

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv, zelvano::TResources{});
    QTextStream(stdout) << QString::fromStdString(application.Title()) << '\n';
    return 0;
}
