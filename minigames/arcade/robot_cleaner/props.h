#pragma once

#include "art/art.h"
#include "minigames/arcade/robot_cleaner/levels.h"

// A cell is one unit across.
namespace Hometide::RoboCleaner {

/// Fills its footprint, about the middle of it.
Art::Model FurnitureModel(const Piece& piece);
Art::Model Robot();
Art::Model Dock();
Art::Model Crumbs(int seed);
/// The tiles of the grid, from its corner, in a kerb that opens beyond the robot's column.
Art::Model GridFloor(Color tile, Color kerb);

}  // namespace Hometide::RoboCleaner
