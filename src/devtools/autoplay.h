#pragma once

#include "engine/scene/routine.h"

namespace ostrel {

// A soak test: blasts through level after level with special pieces, while TarviSDK::autorun holds. Each
// level that it enters becomes the level reached. Outside a level it waits for one.
Routine autoruns();

}  // namespace ostrel
