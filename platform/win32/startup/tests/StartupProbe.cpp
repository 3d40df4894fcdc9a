// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A window program of the start-up room alone that reads its own start as the program does: it ends with
// kShowRequestExitCode plus the number of the show request (ShowRequest's order) that Windows gave it. What
// the room's test starts with each show command.
#include "platform/win32/startup/tests/StartupProbe.h"

#include <windows.h>

#include "platform/win32/startup/ShowRequest.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return zelvano::kShowRequestExitCode + static_cast<int>(zelvano::StartupShowRequest(startup));
}
