#include "minigames/arcade/water_rings/levels.h"

#include "art/palette.h"

namespace Hometide::WaterRing {

using namespace Art;

const std::vector<Level>& Levels() {
  static const std::vector<Level> levels{
      {Animal::Frog, kGreen, kRed, Hex(0x7FD8F7), {"🐠", "🐟", "🐢"}, 7, {{-0.95f, 1.7f}, {0.95f, 1.7f}}},
      {Animal::Bear, kOrange, kBlue, Hex(0x7FE6DC), {"🐳", "🐡", "🐬"}, 6, {{-1.0f, 2.3f}, {0.9f, 1.5f}}},
      {Animal::Cat, kViolet, kYellow, Hex(0x9CCBFF), {"🐙", "🦐", "🐠"}, 5, {{-1.1f, 1.8f}, {1.1f, 2.4f}}},
      {Animal::Rabbit, kPink, kTeal, Hex(0x8ADFF0), {"🐬", "🦑", "🐡"}, 6, {{0, 2.1f}}},
  };
  return levels;
}

}  // namespace Hometide::WaterRing
