#pragma once

#include "engine/scene/object.h"

namespace Hometide::Hub {

/// The object template of the game's hub: its modules and all of its user interface.
void BuildHub(Object& hub);

}  // namespace Hometide::Hub
