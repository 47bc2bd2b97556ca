#pragma once

#include "minigames/household/lunchbox/foods.h"
#include "minigames/household/packing/grid.h"

namespace Hometide::Lunchbox {

/// Holds one food, or two of one width that lie one behind the other in either order.
struct Compartment {
  Vec2i corner;  ///< Its back left cell.
  std::vector<Food> foods;

  Packing::Area Whole() const;
  /// Where each of the foods lies: in their order from the back, or else from the front.
  std::vector<Packing::Area> Areas(bool fromFront = false) const;
};

/// Where the box is packed: each has its own cloth and its own things beside the box.
enum class Table { Kitchen, Orchard, Pizzeria, Tearoom, Breakfast, Park, Classroom };

struct Level {
  static constexpr char kListName[] = "LunchboxLevels";

  std::string name;
  std::string mascot;  ///< The emoji on the lid.
  int room = 0;
  Color color;
  Packing::Grid grid;
  std::vector<Compartment> compartments;
  Table table = Table::Kitchen;

  /// Throws if the compartments do not fit the box.
  void Validate() const;
};

const std::vector<Level>& Levels();

}  // namespace Hometide::Lunchbox
