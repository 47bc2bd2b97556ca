#include "minigames/arcade/card_matching/levels.h"

#include "art/palette.h"

namespace Hometide::CardMatching {

const std::vector<Level>& Levels() {
  using namespace Art;
  static const std::vector<Level> levels{
      {0, kViolet, kMint, {"🐶", "🐱", "🐰", "🐸"}, {2, 2}},
      {1, kTeal, kButter, {"🍓", "🍌", "🍇", "🍉"}, {3, 3}},
      {2, kBlue, kPeach, {"🐠", "🐙", "🐳", "🦀"}, {3, 2, 3}},
      {3, kRed, kSky, {"🚂", "🚀", "🚜", "🚁"}, {4, 4, 4}},
      {4, kPink, kSage, {"🍩", "🧁", "🍦", "🍭"}, {4, 4, 4, 4}},
  };
  return levels;
}

}  // namespace Hometide::CardMatching
