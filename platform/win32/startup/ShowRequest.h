#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/common/ShowRequest.h"

namespace zelvano {

// Returns the request of the show command in startup, as GetStartupInfoW gives the program's: maximized for
// SW_SHOWMAXIMIZED, minimized without activation for SW_SHOWMINNOACTIVE, normal for every other command and
// where startup carries none (no STARTF_USESHOWWINDOW). Does not fail.
[[nodiscard]] ShowRequest StartupShowRequest(const STARTUPINFOW& startup);

} // namespace zelvano
