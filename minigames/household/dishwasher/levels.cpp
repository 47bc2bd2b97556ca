#include "minigames/household/dishwasher/levels.h"

namespace Hometide::Dishwasher {

const std::vector<Level>& Levels() {
  using enum DishType;
  // A basket has room for four plates or lids, four cups, four pieces of cutlery and one pot. The dishes
  // wait in rows from the back, each row as full as the mat is wide.
  static const std::vector<Level> levels{
      {0, Hex(0xFF8FAB), Hex(0xFFE49A), Meal::Breakfast, {Plate01, Glass01, Glass01, Plate01}},
      {1, Hex(0x6CC6F5), Hex(0xFFD3DE), Meal::Cake, {Glass02, Plate02, Spoon01, Plate02, Glass03, Glass02}},
      {2,
       Hex(0xFFCB52),
       Hex(0xC5EBEC),
       Meal::Soup,
       {Plate03, Plate03, Glass04, Spoon02, Pot, Spoon02, PotCap, Glass04}},
      {3,
       Hex(0xA996F5),
       Hex(0xD5F0C0),
       Meal::Berries,
       {Plate04, Plate02, Plate04, Glass05, Fork01, Spoon01, Fork01, Plate01, Glass05, Glass03}},
      {4,
       Hex(0x62CDB0),
       Hex(0xE2DBFF),
       Meal::Spaghetti,
       {Plate05, Plate03, Plate05, Pot, Fork02, Spoon02, PotCap, Glass02, Glass01, Glass04, Glass05}},
  };
  return levels;
}

}  // namespace Hometide::Dishwasher
