#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QStringList>

#include "platform/common/ShowRequest.h"

namespace zelvano {

// Returns the show request of the command line. Linux launchers have no show request of their own, so it
// comes from the two X toolkit switches that launchers and users already know: the last of "-iconic"
// (minimized without activation) and "-maximized" among arguments, the arguments Qt left with the program's
// name first; normal without either. Does not fail.
[[nodiscard]] ShowRequest StartupShowRequest(const QStringList& arguments);

} // namespace zelvano
