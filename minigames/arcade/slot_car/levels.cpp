/*
 * Holds the table of slot-car circuits, with each one's name, colours and route, built on the
 * first call and shared from then on.
 */
#include "minigames/arcade/slot_car/levels.h"

#include "art/palette.h"

namespace Hometide::SlotCar {

const std::vector<Level>& Levels() {
  using namespace Art;
  // Each route has as many R as L and as many U as D, so its steps cancel out: Kidney has 3 of
  // each of the first pair and 4 of each of the second. Keep that balance when changing a route.
  static const std::vector<Level> levels{
      {"Kidney", Hex(0xB4E59A), kRed, kRed, {{0, 0}, "RRRUUULULLDDDD", {4, 7, 10}}},
      {"Hourglass", Hex(0xFAD9E2), kBlue, kBlue, {{0, 0}, "RRRULUURULLLDDDD", {3, 6, 8, 12, 14}}},
      {"Crossover", Hex(0xA9E5D2), kYellow, kPink, {{0, 0}, "RRRUULLLUURDDDLD", {3, 4, 6, 8, 10, 11}}},
      {"Hairpins",
       Hex(0xE3D9FA),
       kGreen,
       kViolet,
       {{0, 0}, "RRRUUUULDDDLUUULDDDD", {3, 5, 7, 9, 11, 13, 15, 18}}},
      {"Chicane",
       Hex(0xC9EA8C),
       kOrange,
       kTeal,
       {{0, 0}, "RRRUULURULLLDRDLDD", {3, 5, 6, 7, 9, 11, 12, 13, 14, 15}}},
  };
  return levels;
}

}  // namespace Hometide::SlotCar
