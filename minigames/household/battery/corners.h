#pragma once

#include "minigames/household/battery/levels.h"

// Unlike a device, a corner is modelled in the scene's own axes: x right, y up and z away from the viewer,
// with the bench top at y 0.
namespace Hometide::Battery {

/// The z of the wall behind the bench.
inline constexpr float kBackWall = 0.68f;

/// The wall, the bench top and the things that stand about, clear of a device about the origin and of its
/// trays.
Art::Model Surroundings(Corner corner);

}  // namespace Hometide::Battery
