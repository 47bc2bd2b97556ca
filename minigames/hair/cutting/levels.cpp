#include "minigames/hair/cutting/levels.h"

#include "art/family/look.h"
#include "art/palette.h"

namespace Hometide::HairCuttingGame {

const std::vector<LevelData>& Levels() {
  using namespace Art;
  using namespace Art::HairColors;
  static const std::vector<LevelData> levels = {
      {kChestnut, {.drop = 0.5f, .wave = 0.004f}, 0.77f, kBlue},
      {kGinger, {.drop = 0.52f, .wave = 0.012f, .fringe = false}, 0.74f, kTeal, true},
      {kHoney, {.drop = 0.5f, .wave = 0.003f, .flick = 0.04f}, 0.83f, kPink},
      {kCocoa, {.drop = 0.54f, .taper = 0.1f, .wave = 0.011f, .waveLength = 0.15f}, 0.79f, kYellow, true},
      {Hex(0xF07FB0), {.drop = 0.55f, .wave = 0.014f, .waveLength = 0.26f, .fringe = false}, 0.86f, kViolet},
  };
  return levels;
}

}  // namespace Hometide::HairCuttingGame
