#pragma once

#include <vector>

#include "engine/core/color.h"
#include "minigames/arcade/robot_cleaner/grid_state.h"

namespace Hometide::RoboCleaner {

inline constexpr Vec2i kGrid{5, 6};
inline constexpr Vec2i kRobotStart{3, 0};

enum class Furniture { Armchair, Plant, ToyBox, Sofa, Bed, CoffeeTable, DiningTable, Piano };

enum class FloorKind { Planks, Tiles, Carpet, PlayMat, Parquet };

struct Piece {
  Furniture kind;
  Footprint cells;
  Color color;
};

struct Level {
  int room = 0;
  FloorKind floor = FloorKind::Planks;
  Color floorColor;
  std::vector<Piece> pieces;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::RoboCleaner
