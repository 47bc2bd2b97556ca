#pragma once

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Racer {

// All are seen from above, heading up the screen.
Art::Artwork RacingCar(Color color);
/// The same, sooty and seeing stars.
Art::Artwork WreckedCar(Color color);
/// A van with a load, given as an emoji, on its roof.
Art::Artwork Van(Color color, const std::string& load);
/// A square, `kRoadTile` across, that repeats upward: four lanes and the land beside them.
Art::Artwork Road(const Land& land, Color surface);

inline constexpr float kRoadTile = 6;

}  // namespace Hometide::Gameboy::Racer
