#include "minigames/household/dishwasher/levels.h"

namespace Hometide::Dishwasher {

const std::vector<Level>& Levels() {
  using enum DishType;
  constexpr Mess kJam{Hex(0xC9304E), Hex(0xE0A050)};
  constexpr Mess kChocolate{Hex(0x7A4428), Hex(0xFF8FAB)};
  constexpr Mess kPeaSoup{Hex(0x8DB63C), Hex(0xFF9440)};
  constexpr Mess kBerries{Hex(0x6A3FA8), Hex(0xF2CE7A)};
  constexpr Mess kTomato{Hex(0xDD4A26), Hex(0x58B53F)};
  // A basket has room for four plates or lids, four glasses, four pieces of cutlery and one pot.
  static const std::vector<Level> levels{
      {0, Hex(0xFF8FAB), Hex(0xFFE49A), kJam, {Plate01, Glass01, Glass01, Plate01}},
      {1, Hex(0x6CC6F5), Hex(0xFFD3DE), kChocolate, {Glass02, Plate02, Spoon01, Plate02, Glass03, Glass02}},
      {2,
       Hex(0xFFCB52),
       Hex(0xC5EBEC),
       kPeaSoup,
       {Plate03, Spoon02, Pot, Glass04, PotCap, Spoon02, Glass04, Plate03}},
      {3,
       Hex(0xA996F5),
       Hex(0xD5F0C0),
       kBerries,
       {Glass05, Plate04, Fork01, Plate02, Plate04, Glass03, Spoon01, Fork01, Glass05, Plate01}},
      {4,
       Hex(0x62CDB0),
       Hex(0xE2DBFF),
       kTomato,
       {Plate05, Glass01, Fork02, Pot, Spoon02, Plate03, Glass04, Fork01, Glass02, PotCap, Glass05, Plate05}},
  };
  return levels;
}

}  // namespace Hometide::Dishwasher
