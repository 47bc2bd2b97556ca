#pragma once

#include "engine/scene/object.h"

namespace Hometide::Hub {

/// The object template of the game's hub: its modules and all of its user interface.
void BuildHub(Object& hub);
/// The same with the modules that the game does without: the shop, the gallery and the ads front end.
void BuildFullHub(Object& hub);

}  // namespace Hometide::Hub
