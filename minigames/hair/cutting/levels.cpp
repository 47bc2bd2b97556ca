#include "minigames/hair/cutting/levels.h"

#include "art/family/look.h"
#include "art/palette.h"
#include "engine/core/math.h"

namespace Hometide::HairCuttingGame {

float CutLine::RiseAt(float angle) const {
  const float radians = angle * kDegToRad;
  return slant * std::sin(radians) + curve * (std::cos(radians) + 1) +
         scallop * std::cos(static_cast<float>(lobes) * (radians - kPi)) +
         point * std::abs(radians - kPi) / (kPi / 2);
}

// From a trim of the tips to a short bob, along a straight line, a slant, a V to the middle of her back, two
// long waves and five short ones: each asks more of the hand that follows it, and the scissors go slower on
// the harder lines. Each level sees the cut from its own place: level with it, from above, from behind the
// scissors, from ahead of them, and high above.
const std::vector<LevelData>& Levels() {
  // Her hair is tucked behind her ears, so that the ear shows when the scissors pass it and the hair of her
  // far side hangs behind her neck, not under her chin.
  constexpr float kTucked = 100;
  using namespace Art;
  using namespace Art::HairColors;
  static const std::vector<LevelData> levels = {
      {kChestnut,
       {.drop = 0.5f, .wave = 0.004f, .besideFace = kTucked},
       0.75f,
       kBlue,
       false,
       {},
       0.2f,
       {0, 0, 1.85f}},
      {kGinger,
       {.drop = 0.52f, .wave = 0.012f, .fringe = false, .besideFace = kTucked},
       0.78f,
       kTeal,
       true,
       {.slant = 0.09f},
       0.17f,
       {0, 0.4f, 1.7f}},
      {kHoney,
       {.drop = 0.55f, .wave = 0.003f, .flick = 0.04f, .besideFace = kTucked},
       0.73f,
       kPink,
       false,
       {.point = 0.1f},
       0.15f,
       {0.35f, 0.1f, 1.55f},
       Hair::LapToy::Ball},
      {kCocoa,
       {.drop = 0.54f, .taper = 0.1f, .wave = 0.011f, .waveLength = 0.15f, .besideFace = kTucked},
       0.86f,
       kYellow,
       true,
       {.scallop = 0.045f},
       0.135f,
       {-0.3f, 0.25f, 1.5f},
       Hair::LapToy::Duck},
      {Hex(0xF07FB0),
       {.drop = 0.56f, .wave = 0.014f, .waveLength = 0.26f, .fringe = false, .besideFace = kTucked},
       0.8f,
       kViolet,
       false,
       {.curve = 0.02f, .scallop = 0.04f, .lobes = 5},
       0.12f,
       {0.2f, 0.55f, 1.75f},
       Hair::LapToy::Teddy},
  };
  return levels;
}

}  // namespace Hometide::HairCuttingGame
