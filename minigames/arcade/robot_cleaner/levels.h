#pragma once

#include <vector>

#include "engine/core/color.h"
#include "minigames/arcade/robot_cleaner/grid_state.h"

namespace Hometide::RoboCleaner {

inline constexpr Vec2i kGrid{5, 6};

enum class Furniture {
  Armchair,
  Plant,
  ToyBox,
  Sofa,
  Bed,
  CoffeeTable,
  DiningTable,
  Piano,
  Desk,
  Counter,
  Teddy
};

/// What the room is, which says what stands along its wall.
enum class RoomKind { Bedroom, Kitchen, LivingRoom, Playroom, FamilyRoom };

enum class FloorKind { Planks, Tiles, Carpet, PlayMat, Parquet };

struct Piece {
  Furniture kind;
  Footprint cells;
  Color color;
};

struct Level {
  int room = 0;  ///< its colours
  RoomKind kind = RoomKind::Bedroom;
  FloorKind floor = FloorKind::Planks;
  Color floorColor;
  std::vector<Piece> pieces;
  int lane = 3;  ///< The robot's column: it starts at the near end and its dock is beyond the far one.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::RoboCleaner
