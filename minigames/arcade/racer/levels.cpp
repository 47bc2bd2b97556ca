/*
 * Holds the racer's levels in one table, built on the first call and shared by reference after
 * that. From row to row the speed rises, 140 to 200, while the gaps shrink, from 4 to 5.5 units
 * down to 3 to 4. Rows fill `Level` by position, so reordering its fields shifts the values here.
 */
#include "minigames/arcade/racer/levels.h"

namespace Hometide::Gameboy::Racer {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum LandName;
  using enum VehicleKind;
  // clang-format off
  static const std::vector<Level> levels{
      {Meadow, kRed, Hex(0xB7B4D0), 140, 4, 5.5f, 1,
       {{Tractor, kGreen, ""}, {Bus, kYellow, ""}, {Truck, kBlue, "🍉"}, {BubbleCar, kViolet, ""}}},
      {Beach, kPink, Hex(0xC7B8C8), 155, 3.8f, 5, 2,
       {{Camper, kTeal, ""}, {IceCreamVan, kBlue, ""}, {BubbleCar, kYellow, ""}, {Truck, kOrange, "🍍"}}},
      {Snow, kOrange, Hex(0xA3B5DE), 170, 3.5f, 4.8f, 3,
       {{Snowplough, kBlue, ""}, {Bus, kRed, ""}, {BubbleCar, kGreen, ""}, {Truck, kViolet, "🎁"}}},
      {Candy, kBlue, Hex(0xB47B58), 185, 3.2f, 4.5f, 4,
       {{IceCreamVan, kPink, ""}, {Truck, kYellow, "🍬"}, {BubbleCar, kGreen, ""}, {Bus, kViolet, ""}}},
      {Night, kYellow, Hex(0x534D8C), 200, 3, 4, 5,
       {{Bus, kBlue, ""}, {Camper, kPink, ""}, {BubbleCar, kRed, ""}, {Truck, kGreen, "📦"}}},
  };
  // clang-format on
  return levels;
}

}  // namespace Hometide::Gameboy::Racer
