#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Hometide::ToiletPaperBowling {

struct Level {
  Color rug;
  Color ball;
  Color wrapper;  ///< The band round each roll.
  /// Across the lane, how many rolls up, and along the lane.
  std::vector<Vec3> pins;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::ToiletPaperBowling
