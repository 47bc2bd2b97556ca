#include "minigames/hair/combing/levels.h"

#include "art/family/look.h"
#include "art/palette.h"

namespace Hometide::HairCombingGame {

Vec2 LevelData::Arc() const {
  // The comb trails its handle; the end it reaches last is the one toward her face.
  return startFromOppositeSide ? Vec2(360 - kEndAngle, 360 - startAngle) : Vec2(startAngle, kEndAngle);
}

bool LevelData::TangledAt(float share) const {
  const auto stretch = static_cast<size_t>(Clamp01(share) * static_cast<float>(tangles.size()));
  return tangles[std::min(stretch, tangles.size() - 1)] == '#';
}

// More and more tangled, longer hair, in tighter and tighter clumps and, on the mesh hair, in more places,
// and a comb that sets in further round and goes slower; each level is watched from its own place: over her
// shoulder, from above onto her crown, low and near, from afar, and close above.
const std::vector<LevelData>& Levels() {
  using namespace Art;
  using namespace Art::HairColors;
  static const std::vector<LevelData> levels = {
      {kAuburn,
       {.drop = 0.4f, .wave = 0.003f},
       0.14f,
       kYellow,
       false,
       255,
       0.17f,
       {0.3f, 0.25f, 1.85f},
       0.92f,
       Hair::LapToy::None,
       16,
       "-#-"},
      {kCocoa,
       {.drop = 0.36f, .taper = 0.02f, .wave = 0.002f, .flick = 0.05f},
       0.18f,
       kPink,
       true,
       250,
       0.16f,
       {0.15f, 0.75f, 1.6f},
       0.98f,
       Hair::LapToy::Teddy,
       14,
       "#-#"},
      {kHoney,
       {.drop = 0.5f, .wave = 0.009f, .waveLength = 0.26f, .fringe = false},
       0.22f,
       kBlue,
       false,
       260,
       0.14f,
       {0.5f, 0.05f, 1.5f},
       0.86f,
       Hair::LapToy::Duck,
       12,
       "#-#-#"},
      {kGinger,
       {.drop = 0.46f, .taper = 0.12f, .wave = 0.003f, .flick = -0.02f},
       0.25f,
       kTeal,
       true,
       262,
       0.13f,
       {0.65f, 0.45f, 2.05f},
       0.9f,
       Hair::LapToy::Ball,
       10,
       "##-##"},
      {Hex(0x9A7BE8),
       {.drop = 0.54f, .wave = 0.007f, .flick = 0.03f},
       0.3f,
       kOrange,
       false,
       265,
       0.12f,
       {-0.1f, 0.55f, 1.45f},
       0.95f,
       Hair::LapToy::Block,
       9},
  };
  return levels;
}

}  // namespace Hometide::HairCombingGame
