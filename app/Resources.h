#pragma once

#include "controls/TApplication.h"

namespace zelvano {

// The program's resources (its icon MAINICON), from the resource file of the platform it is built for.
extern const TResources ProgramResources;

} // namespace zelvano
