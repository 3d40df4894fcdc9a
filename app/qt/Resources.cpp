#include "app/Resources.h"

// Compiled in as XPM, which Qt reads without searching for an image plugin.
#include "app/qt/MAINICON.xpm"

const zelvano::TResources zelvano::ProgramResources{.MainIcon = MAINICON};
