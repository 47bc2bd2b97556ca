/*
 * Holds the rooms as data, in whole cells of kGrid. Every room is written with the robot in column
 * 3, the default lane, and Mirrored flips some of them to bring it to column 1. In each room
 * furniture stands in the robot's column, so the robot cannot drive straight out at the start.
 */
#include "minigames/arcade/robot_cleaner/levels.h"

#include "art/palette.h"

namespace Hometide::RoboCleaner {
namespace {

/// The room the other way round, with the robot's lane on the left.
Level Mirrored(Level level) {
  // The corner is the cell with the least x, so the width comes off too: a counter at x 2, 3 cells
  // wide, moves to 5 - 2 - 3 = 0. Rows stay as they are.
  for (Piece& piece : level.pieces)
    piece.cells.corner.x = kGrid.x - piece.cells.corner.x - piece.cells.size.x;
  // A lane is one column wide, hence the 1: lane 3 becomes 5 - 1 - 3 = 1.
  level.lane = kGrid.x - 1 - level.lane;
  return level;
}

}  // namespace

// The list is built on the first call and kept, so references to its levels stay valid. In a
// mirrored room the cells are written as they are before the flip, so a new piece there must be
// given its x for lane 3. A footprint with only a corner covers one cell, and none may overlap
// another.
const std::vector<Level>& Levels() {
  using namespace Art;
  using enum Furniture;
  using enum RoomKind;
  using enum FloorKind;
  // The shortest solutions take 3, 5, 6, 8 and 10 swipes. The robot's lane changes sides.
  static const std::vector<Level> levels{
      {0,
       Bedroom,
       Planks,
       Hex(0xFBE3BE),
       {{Desk, {{3, 3}, {2, 1}}, kViolet},
        {Bed, {{3, 1}, {1, 2}}, kPink},
        {Teddy, {{0, 4}}, kYellow},
        {Sofa, {{0, 2}, {2, 1}}, kOrange},
        {ToyBox, {{4, 2}}, kBlue},
        {Plant, {{4, 0}}, kPink},
        {Armchair, {{1, 5}}, kTeal}}},
      Mirrored({1,
                Kitchen,
                Tiles,
                Hex(0xC4EBE5),
                {{Counter, {{2, 5}, {3, 1}}, kTeal},
                 {CoffeeTable, {{4, 0}, {1, 2}}, kViolet},
                 {DiningTable, {{3, 3}, {2, 2}}, kRed},
                 {Counter, {{1, 2}, {2, 1}}, kPink},
                 {Plant, {{3, 1}}, kOrange},
                 {CoffeeTable, {{1, 3}, {1, 2}}, kBlue}}}),
      {2,
       LivingRoom,
       Carpet,
       Hex(0xE2D8FA),
       {{DiningTable, {{0, 4}, {2, 2}}, kPink},
        {Sofa, {{0, 3}, {3, 1}}, kOrange},
        {CoffeeTable, {{2, 0}, {1, 2}}, kTeal},
        {Sofa, {{4, 4}, {1, 2}}, kGreen},
        {Piano, {{3, 2}, {2, 1}}, kRed},
        {Sofa, {{3, 1}, {2, 1}}, kBlue},
        {Armchair, {{3, 5}}, kViolet},
        {Plant, {{0, 0}}, kPink}}},
      Mirrored({3,
                Playroom,
                PlayMat,
                kWhite,
                {{DiningTable, {{1, 2}, {2, 2}}, kBlue},
                 {Sofa, {{3, 2}, {1, 3}}, kViolet},
                 {Sofa, {{0, 0}, {3, 1}}, kGreen},
                 {Bed, {{1, 4}, {1, 2}}, kOrange},
                 {Piano, {{3, 1}, {2, 1}}, kNavy},
                 {Desk, {{1, 1}, {2, 1}}, kPink},
                 {Bed, {{4, 2}, {1, 2}}, kTeal},
                 {ToyBox, {{4, 0}}, kYellow},
                 {Teddy, {{4, 5}}, kRed}}}),
      {4,
       FamilyRoom,
       Parquet,
       Hex(0xF4DCC0),
       {{DiningTable, {{3, 2}, {2, 2}}, kGreen},
        {Bed, {{1, 4}, {2, 2}}, kViolet},
        {Sofa, {{1, 1}, {3, 1}}, kPink},
        {Sofa, {{0, 3}, {1, 3}}, kOrange},
        {CoffeeTable, {{3, 4}, {1, 2}}, kYellow},
        {Piano, {{0, 2}, {2, 1}}, kTeal},
        {CoffeeTable, {{0, 0}, {2, 1}}, kNavy},
        {Plant, {{4, 4}}, kPink},
        {Armchair, {{2, 3}}, kRed}}},
  };
  return levels;
}

}  // namespace Hometide::RoboCleaner
