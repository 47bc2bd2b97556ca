#pragma once

#include <vector>

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Runner {

/// Something to hop over: one emoji, or a few of it in a row.
struct Obstacle {
  std::string emoji;
  int count = 1;
};

struct Level {
  Land land;  ///< The runner's own worlds, which the other console games do not visit.
  Color fur;
  Color scarf;
  std::vector<Obstacle> obstacles;
  float gapMin = 7;  ///< Units between obstacles.
  float gapMax = 10;
  float speed = 5;  ///< Units/s at the start.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Gameboy::Runner
