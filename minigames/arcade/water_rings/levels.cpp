#include "minigames/arcade/water_rings/levels.h"

#include "art/palette.h"

namespace Hometide::WaterRing {

using namespace Art;

const std::vector<Level>& Levels() {
  static const std::vector<Level> levels{
      // Two level hooks in open water.
      {Animal::Frog, kGreen, kRed, Hex(0x7FD8F7), {"🐠", "🐟", "🐢"}, 7, {{-0.95f, 1.7f}, {0.95f, 1.7f}}},
      // A rock over the nozzle splits the throw between a high hook and a low one.
      {Animal::Bear,
       kOrange,
       kBlue,
       Hex(0x7FE6DC),
       {"🐳", "🐡", "🐬"},
       6,
       {{-1.0f, 2.3f}, {0.9f, 1.5f}},
       {{0.1f, 3.35f, 0.34f}}},
      // Fewer rings, and two rocks in their way.
      {Animal::Cat,
       kViolet,
       kYellow,
       Hex(0x9CCBFF),
       {"🐙", "🦐", "🐠"},
       5,
       {{-1.1f, 1.8f}, {1.1f, 2.4f}},
       {{-0.3f, 3.2f, 0.3f}, {0.55f, 1.15f, 0.26f}}},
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
