#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Hometide::ToiletPaperBowling {

/// Where in the home the lane is laid out.
enum class Setting { Hallway, Bathroom, Washroom, Playroom, LivingRoom };

struct Level {
  Setting setting;
  int theme;   ///< of the room's colours
  Color rug;   ///< the lane's ground
  Color trim;  ///< its border and arrows
  Color ball;
  Color wrapper;  ///< The band round each roll.
  /// Across the lane, how many rolls up, and along the lane.
  std::vector<Vec3> pins;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::ToiletPaperBowling
