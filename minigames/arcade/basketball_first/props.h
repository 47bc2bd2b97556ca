#pragma once

#include "art/art.h"
#include "minigames/arcade/basketball_first/levels.h"

namespace Hometide::Basketball {

/// Its origin is the foot of its front. It stands among trees, with its drive before it.
Art::Model GarageYard(const Level& level);

}  // namespace Hometide::Basketball
