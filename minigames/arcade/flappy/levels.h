#pragma once

#include <vector>

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Flappy {

/// What the bird flies between.
enum class ColumnKind { Crayon, Surfboard, Icicle, CandyCane, Rocket };

struct Level {
  LandName land = LandName::Meadow;
  Color bird;
  std::string hat;  ///< An emoji.
  ColumnKind columns = ColumnKind::Crayon;
  std::vector<Color> colors;  ///< Of the columns.
  float opening = 2.5f;       ///< Units between the tips of a pair of columns.
  float lowest = 0;           ///< The range of the openings' heights.
  float highest = 0.6f;
  float gapMin = 3.4f;  ///< Units between one column and the next.
  float gapMax = 4.2f;
  float speed = 1.5f;  ///< Units/s forward.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Gameboy::Flappy
