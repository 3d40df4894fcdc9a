// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Resources.h"

#include "platform/win32/controls/TResources.h"

// The icon is in the executable's resources (app/win32/zelvano.rc.in), by this name.
const zelvano::TResources zelvano::ProgramResources{.MainIcon = L"MAINICON"};
