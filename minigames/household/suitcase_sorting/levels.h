#pragma once

#include "engine/core/color.h"
#include "minigames/household/packing/grid.h"

namespace Hometide::SuitcaseSorting {

enum class ItemTypes {
  Slipper_03,  ///< flip-flops
  Slipper_04,  ///< flippers
  Pants_01,    ///< jeans
  Pants_02,    ///< shorts
  Sock,
  Shirt,
  Shoe_02,  ///< trainers
  Hat_02,   ///< a bobble hat
  LeatherBag,
  Panduf,  ///< rabbit slippers
  Hat_01,  ///< a sun hat
  Heel,
  Boot,
};

enum class CaseTypes { OldCase, HardCase };

struct Piece {
  ItemTypes type;
  Vec2i corner;  ///< Its back left cell in the case.
  Color color;
};

/// What the case lies open on, with its own things beside it: a trip to the sea is packed on a beach towel.
enum class Surface { Quilt, Towel, Plaid, Carpet, Atlas };

struct Level {
  static constexpr char kListName[] = "SuitcaseSortingLevels";

  std::string trip;
  std::string sticker;  ///< An emoji.
  int room = 0;
  CaseTypes caseType = CaseTypes::OldCase;
  Color color;
  Packing::Grid grid;
  std::vector<Piece> pieces;
  Surface surface = Surface::Quilt;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::SuitcaseSorting
