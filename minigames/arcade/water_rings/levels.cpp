#include "minigames/arcade/water_rings/levels.h"

#include "art/palette.h"

namespace Hometide::WaterRing {

using namespace Art;

const std::vector<Level>& Levels() {
  static const std::vector<Level> levels{
      // Two level hooks in open water.
      {Animal::Frog, kGreen, kRed, Hex(0x7FD8F7), {"🐠", "🐟", "🐢"}, 7, {{-0.95f, 1.7f}, {0.95f, 1.7f}}},
      // A rock out of each side wall, one over the low hook and one under the high.
      {Animal::Bear,
       kOrange,
       kBlue,
       Hex(0x7FE6DC),
       {"🐳", "🐡", "🐬"},
       6,
       {{-1.0f, 2.3f}, {0.9f, 1.5f}},
       {{1.62f, 3.05f, 0.4f}, {-1.62f, 1.35f, 0.34f}}},
      // Fewer rings, and three hooks up a stair, each higher than the last, with a rock over the lowest and
      // one under the highest.
      {Animal::Cat,
       kViolet,
       kYellow,
       Hex(0x9CCBFF),
       {"🐙", "🦐", "🐠"},
       5,
       {{-1.2f, 1.4f}, {0, 2.15f}, {1.2f, 2.9f}},
       {{-1.62f, 2.95f, 0.42f}, {1.62f, 1.75f, 0.36f}}},
      // One hook, under rocks grown out of both side walls.
      {Animal::Rabbit,
       kPink,
       kTeal,
       Hex(0x8ADFF0),
       {"🐬", "🦑", "🐡"},
       6,
       {{0, 2.1f}},
       {{-1.55f, 3.3f, 0.36f}, {1.55f, 3.3f, 0.36f}}},
  };
  return levels;
}

}  // namespace Hometide::WaterRing
