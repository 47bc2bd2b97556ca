#include "minigames/hair/combing/levels.h"

#include "art/family/look.h"
#include "art/palette.h"

namespace Hometide::HairCombingGame {

const std::vector<LevelData>& Levels() {
  using namespace Art;
  using namespace Art::HairColors;
  static const std::vector<LevelData> levels = {
      {kAuburn, {.drop = 0.44f, .wave = 0.003f}, 0.25f, kYellow},
      {kCocoa, {.drop = 0.36f, .taper = 0.02f, .wave = 0.002f, .flick = 0.05f}, 0.26f, kPink, true},
      {kHoney, {.drop = 0.5f, .wave = 0.009f, .waveLength = 0.26f, .fringe = false}, 0.28f, kBlue},
      {kGinger, {.drop = 0.46f, .taper = 0.12f, .wave = 0.003f, .flick = -0.02f}, 0.3f, kTeal, true},
      {Hex(0x9A7BE8), {.drop = 0.52f, .wave = 0.007f, .flick = 0.03f}, 0.32f, kOrange},
  };
  return levels;
}

}  // namespace Hometide::HairCombingGame
