#include "minigames/arcade/basketball/levels.h"

#include "art/palette.h"

namespace Hometide::Basketballv2 {

const std::vector<Level>& Levels() {
  using namespace Art;
  constexpr Color kLeather = Hex(0xFF8327);
  static const std::vector<Level> levels{
      {0, kBlue, kLeather, {1.4f, 3.6f}, 5, 2},
      {1, kViolet, kYellow, {1.8f, 4.1f}, 5, 3},
      {2, kTeal, kRed, {1.8f, 3.7f}, 5, 3, {{0, 4.9f}}},
      {3, kPink, kViolet, {1.8f, 4.1f}, 4, 3, {{-0.1f, 5.6f}, {0.1f, 4.3f}}},
      {4, kNavy, kLeather, {1.9f, 3.9f}, 5, 4, {{-0.05f, 4.7f}, {0.1f, 6.1f}}},
  };
  return levels;
}

}  // namespace Hometide::Basketballv2
