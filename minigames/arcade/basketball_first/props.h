#pragma once

#include <vector>

#include "art/art.h"
#include "minigames/arcade/basketball_first/levels.h"
#include "minigames/arcade/court/props.h"

namespace Hometide::Basketball {

/// Its origin is the foot of its front: a garage on a wide drive, with plants at its corners.
Art::Model GarageYard(const Level& level);
/// A lawn, a fence and trees, to stand behind the players, facing the camera.
Art::Model Backdrop(const Level& level);
/// A few toys on the drive, near the camera, as seen from it: x to the right and z away.
std::vector<Court::Toy> DriveToys(int variant);

}  // namespace Hometide::Basketball
