#include "minigames/hair/painting/levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "art/family/look.h"
#include "art/palette.h"
#include "engine/core/math.h"

namespace Hometide::HairPaintingGame {

using namespace Art;
using namespace Art::HairColors;

float BandLine::RiseAtAngle(float angle, float radius) const {
  return RiseAt(-std::sin(angle * kDegToRad) * radius);
}

void FullLevel::Validate() const {
  if (paintColors.size() != separators.size() + 1) {
    throw std::invalid_argument(fmt::format("The hair painting level has {} colours for {} hair parts.",
                                            paintColors.size(), separators.size() + 1));
  }
  // Parallel lines never cross: it is enough that they go down.
  if (!std::ranges::is_sorted(separators, std::greater())) {
    throw std::invalid_argument("The lines of a hair painting level go from the crown down.");
  }
}

int FullLevel::BandAt(float x, float y) const {
  int band = 0;
  while (band < static_cast<int>(separators.size()) && y < SeparatorAt(band, x)) ++band;
  return band;
}

float FullLevel::DistanceToLine(float x, float y) const {
  float nearest = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < separators.size(); ++i) nearest = std::min(nearest, std::abs(y - SeparatorAt(i, x)));
  return nearest;
}

// The strand painting is a two-colour style, one colour above a level line round her head and the other
// below it, as its picture shows. Each level moves the line and changes the pair: half and half, a cap on the
// crown, a long top, coloured tips and a long two-tone, on hair of another length and colour, framed from
// another side: straight behind, from above onto the crown, a little from her left, from further back and
// low, to take in her on her stool, and a little from her right. The paint narrows and the unscored band
// round the line shrinks from level to level, so that the later ones ask for a steadier hand.
const std::vector<FullLevel>& FullLevels() {
  static const std::vector<FullLevel> levels = {
      {.initialHairColor = kChestnut,
       .haircut = {.drop = 0.36f, .taper = 0.02f, .wave = 0.003f, .fringe = false},
       .paintColors = {kPink, kBlue},
       .separators = {0.97f},
       .brushRadius = 0.1f,
       .lineMargin = 0.05f},
      {.initialHairColor = kAuburn,
       .haircut = {.drop = 0.42f, .wave = 0.011f, .fringe = false},
       .paintColors = {kViolet, kYellow},
       .separators = {1.09f},
       .brushRadius = 0.09f,
       .cameraPosition = {0, 1.4f, -2.2f},
       .cameraTarget = {0, 0.98f, 0}},
      {.initialHairColor = kHoney,
       .haircut = {.drop = 0.5f, .wave = 0.003f, .flick = 0.04f, .fringe = false},
       .paintColors = {kBlue, kPink},
       .separators = {0.86f},
       .brushRadius = 0.085f,
       .cameraPosition = {-0.72f, 1.0f, -2.02f},
       .cameraTarget = {0, 0.92f, 0},
       .lineMargin = 0.04f},
      {.initialHairColor = kRaven,
       .haircut = {.drop = 0.47f, .wave = 0.012f, .waveLength = 0.26f, .fringe = false},
       .paintColors = {kRed, kTeal},
       .separators = {0.74f},
       .brushRadius = 0.075f,
       .cameraPosition = {0, 0.74f, -2.4f},
       .cameraTarget = {0, 0.82f, 0},
       .lineMargin = 0.035f},
      {.initialHairColor = kCocoa,
       .haircut = {.drop = 0.55f, .wave = 0.01f, .waveLength = 0.15f, .fringe = false},
       .paintColors = {kTeal, kViolet},
       .separators = {1.0f},
       .brushRadius = 0.07f,
       .cameraPosition = {0.5f, 1.06f, -2.1f},
       .cameraTarget = {0, 0.9f, 0},
       .lineMargin = 0.03f},
  };
  return levels;
}

// The mesh hair is painted by parts, and its parts may take any shape: there the levels grow from two
// colours either side of a level line to three bands under a curve: half and half; a line that slants across
// her back; three bands over a smile; three under a slant the other way, with a thin middle stripe; and three
// under a frown, a small cap over a long middle.
const std::vector<FullLevel>& FullFallbackLevels() {
  static const std::vector<FullLevel> levels = [] {
    std::vector<FullLevel> all = FullLevels();
    // Paint goes on straight from behind, so the camera stays square behind her: from a side it would show
    // the edges of her hair that the spray never reaches.
    for (FullLevel& level : all) level.cameraPosition.x = level.cameraTarget.x;
    all[1].separators = {1.03f};
    all[1].line = {.slant = 0.07f};
    all[2].paintColors = {kViolet, kPink, kBlue};
    all[2].separators = {1.07f, 0.84f};
    all[2].line = {.bow = 0.05f};
    all[3].paintColors = {kRed, kYellow, kTeal};
    all[3].separators = {1.02f, 0.86f};
    all[3].line = {.slant = -0.06f};
    all[4].paintColors = {kPink, kTeal, kViolet};
    all[4].separators = {1.12f, 0.86f};
    all[4].line = {.bow = -0.05f};
    all[4].haircut.drop = 0.48f;  // The aim reaches no lower than these tips.
    return all;
  }();
  return levels;
}

float DyeLine::RiseAt(float angle) const {
  const float radians = angle * kDegToRad;
  return slant * std::sin(radians) + curve * (std::cos(radians) + 1) +
         scallop * std::cos(3 * (radians - kPi));
}

float DyeLine::HighestRise() const {
  float highest = 0;
  for (float angle = 60; angle <= 300; angle += 5) highest = std::max(highest, RiseAt(angle));
  return highest;
}

// From just the tips to half the hair, never in a shade next to the hair's own, along a level line, a V down
// the back, a slant, a wave and a curve that climbs toward her face. The tool goes slower where there is more
// hair to dye or the line is harder to follow. The camera goes round with it at another height and distance
// in each: level with her shoulders, down at the tips for the V, high over the slant, over the waves from a
// step back and back, to take in all of her, for the longest line.
const std::vector<DipDyeLevel>& DipDyeLevels() {
  static const std::vector<DipDyeLevel> levels = {
      {.hairColor = kHoney,
       .haircut = {.drop = 0.48f, .wave = 0.004f},
       .dyeColor = kPink,
       .dyeHeight = 0.78f,
       .toolSpeed = 0.19f},
      {.hairColor = kCocoa,
       .haircut = {.drop = 0.5f, .wave = 0.012f, .fringe = false},
       .dyeColor = kTeal,
       .dyeHeight = 0.76f,
       .startFromOppositeSide = true,
       .toolSpeed = 0.16f,
       .line = {.curve = 0.06f},
       .cameraHeight = 0.8f,
       .cameraDistance = 1.95f},
      {.hairColor = kGinger,
       .haircut = {.drop = 0.42f, .taper = 0.02f, .wave = 0.003f, .flick = 0.04f},
       .dyeColor = Hex(0xB57BFF),
       .dyeHeight = 0.79f,
       .toolSpeed = 0.15f,
       .line = {.slant = 0.075f},
       .cameraHeight = 1.02f},
      {.hairColor = kRaven,
       .haircut = {.drop = 0.54f, .wave = 0.01f, .waveLength = 0.16f},
       .dyeColor = kPink,
       .dyeHeight = 0.86f,
       .startFromOppositeSide = true,
       .toolSpeed = 0.12f,
       .line = {.scallop = 0.045f},
       .cameraHeight = 0.98f,
       .cameraDistance = 1.9f},
      {.hairColor = Hex(0xF590B8),
       .haircut = {.drop = 0.52f, .wave = 0.013f, .waveLength = 0.26f, .fringe = false},
       .dyeColor = kBlue,
       .dyeHeight = 0.72f,
       .toolSpeed = 0.12f,
       .line = {.slant = -0.06f, .curve = 0.05f},
       .cameraHeight = 0.86f,
       .cameraDistance = 2.25f},
  };
  return levels;
}

}  // namespace Hometide::HairPaintingGame
