/*
 * Describes beard shapes as yes-or-no tests on a point of the face and pairs them into levels, one
 * shape for the start and one to keep. The tests take x as a distance from the middle line, so one
 * half of the face stands for both.
 */
#include "minigames/arcade/shaving/levels.h"

#include "art/family/look.h"
#include "art/palette.h"

namespace Hometide::ShavingGame {
namespace {

bool InOval(Vec2 point, Vec2 center, Vec2 radii) { return Length((point - center) / radii) < 1; }

bool Moustache(Vec2 point) { return point.y > -0.56f && point.x < 0.36f; }

bool RoundBeard(Vec2 point) { return InOval(point, {0, -0.8f}, {0.62f, 0.6f}); }

bool Goatee(Vec2 point) { return InOval(point, {0, -0.7f}, {0.42f, 0.48f}); }

bool MuttonChops(Vec2 point) { return point.x > 0.52f && point.y > -0.72f; }

bool Horseshoe(Vec2 point) { return Moustache(point) || (point.x > 0.25f && point.x < 0.42f); }

// Narrows downward: the half-width is 0.3 at y -0.7 and 0.15 at y -1.
bool ChinTuft(Vec2 point) { return point.y < -0.7f && point.x < 0.3f + (point.y + 0.7f) * 0.5f; }

}  // namespace

bool FullBeard(Vec2 point) {
  // The upper edge climbs from -0.41 at x 0.55 to -0.11 at x 0.85; the oval tested below keeps the
  // mouth bare.
  const float cheekLine = -0.41f + 0.3f * SmoothStep(0.55f, 0.85f, point.x);
  return point.y < cheekLine && !InOval(point, {0, -0.66f}, {0.3f, 0.16f});
}

const std::vector<Level>& Levels() {
  using namespace Art;
  using namespace Art::HairColors;
  static const std::vector<Level> levels{
      {0, kCocoa, Tool::Razor, kRed, RoundBeard, Moustache},
      {1, kGinger, Tool::Trimmer, kNavy, FullBeard, Goatee},
      {2, kRaven, Tool::Razor, kTeal, FullBeard, MuttonChops, HairStyle::TopKnot},
      {3, kChestnut, Tool::Shaver, kViolet, FullBeard, Horseshoe, HairStyle::Long},
      {4, kAuburn, Tool::Trimmer, kBlue, FullBeard, ChinTuft, HairStyle::Cap},
  };
  return levels;
}

}  // namespace Hometide::ShavingGame
