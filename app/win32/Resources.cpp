#include "app/Resources.h"

// The icon is in the executable's resources (app/win32/zelvano.rc.in), by this name.
const zelvano::TResources zelvano::ProgramResources{.MainIcon = L"MAINICON"};
