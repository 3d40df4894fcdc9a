#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/TApplication.h"

namespace zelvano {

// The program's resources (its icon MAINICON), from the resource file of the platform it is built for.
extern const TResources ProgramResources;

} // namespace zelvano
