#pragma once

#include <vector>

#include "engine/core/color.h"
#include "hair/styling/haircut.h"

namespace Hometide::HairCombingGame {

struct LevelData {
  Color hairColor;
  Hair::Haircut haircut;
  float hairShuffleAmount;  ///< Each rest position is scaled by up to this much more or less.
  Color combColor;
  bool startFromOppositeSide = false;
};

const std::vector<LevelData>& Levels();

}  // namespace Hometide::HairCombingGame
