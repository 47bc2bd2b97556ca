#pragma once

#include "art/art.h"
#include "minigames/arcade/robot_cleaner/levels.h"

// A cell is one unit across.
namespace Hometide::RoboCleaner {

/// Fills its footprint, about the middle of it.
Art::Model FurnitureModel(const Piece& piece);
Art::Model Robot();
Art::Model Dock();
/// The robot's remote control, in a hand: its length runs along z.
Art::Model Remote();
/// Marks the cell where the robot is home, about its middle.
Art::Model Goal();
/// One of a few heaps of dust, by its number.
Art::Model Crumbs(int seed);
/// The floor of the grid, from its corner, in a kerb that opens beyond the robot's column, `lane`.
Art::Model GridFloor(FloorKind kind, Color color, Color kerb, int lane);

}  // namespace Hometide::RoboCleaner
