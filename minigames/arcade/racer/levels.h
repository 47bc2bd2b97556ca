#pragma once

#include <vector>

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Racer {

struct Level {
  LandName land = LandName::Meadow;
  Color car;
  Color road;
  float speed = 200;  ///< See `Car::speed`.
  float gapMin = 3;   ///< Units between the other cars.
  float gapMax = 10;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Gameboy::Racer
