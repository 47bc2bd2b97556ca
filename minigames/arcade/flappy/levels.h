#pragma once

#include <vector>

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Flappy {

struct Level {
  LandName land = LandName::Meadow;
  Color bird;
  std::string hat;  ///< An emoji.
  std::vector<Color> crayons;
  float opening = 2.5f;  ///< Units between the tips of a pair of crayons.
  float wander = 0.5f;   ///< How far above or below the middle an opening may be.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Gameboy::Flappy
