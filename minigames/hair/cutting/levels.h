#pragma once

#include <vector>

#include "engine/core/color.h"
#include "hair/styling/haircut.h"

namespace Hometide::HairCuttingGame {

struct LevelData {
  Color hairColor;
  Hair::Haircut haircut;
  float cutHeight;  ///< Where the dashed line starts out, in metres above the floor.
  Color scissorsColor;
  bool startFromOppositeSide = false;
};

const std::vector<LevelData>& Levels();

}  // namespace Hometide::HairCuttingGame
