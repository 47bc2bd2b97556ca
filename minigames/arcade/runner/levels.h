#pragma once

#include <vector>

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Runner {

struct Level {
  LandName land = LandName::Meadow;
  Color fur;
  Color scarf;
  std::vector<std::string> obstacles;  ///< Emoji.
  float gapMin = 7;                    ///< Units between obstacles.
  float gapMax = 10;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Gameboy::Runner
