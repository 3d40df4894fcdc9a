// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Resources.h"

#include "platform/qt/controls/TResources.h"

// Compiled in as XPM, which Qt reads without searching for an image plugin.
#include "app/qt/MAINICON.xpm"

const zelvano::TResources zelvano::ProgramResources{.MainIcon = MAINICON};
