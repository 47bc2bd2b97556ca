#pragma once

#include "minigames/household/dishwasher/levels.h"

namespace Hometide::Dishwasher {

/// Builds the dishwasher, with a slot in its upper basket for each of the level's dishes.
void BuildMachine(Object& machine, const Level& level);

/// How a dish of this type stands in the basket.
Vec3 SeatedRotation(DishType type);

}  // namespace Hometide::Dishwasher
