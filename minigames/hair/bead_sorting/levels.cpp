#include "minigames/hair/bead_sorting/levels.h"

#include <stdexcept>

#include "art/palette.h"

namespace Hometide::BeadSortingGame {

const std::vector<LevelData>& Levels() {
  using namespace Art;
  using enum BeadKind;
  // The days grow from two bays to four, and from a mixed spill to bays that each hold another colour's
  // beads. Turning the bays changes which one lies nearest, and how far the tube must carry across the
  // middle.
  static const std::vector<LevelData> levels{
      {{kPink, kBlue}, {{Round, 24}, {Ring, 20}}, {kAnywhere, kAnywhere}},
      // The yellow and violet beads are heaped in the green bay, and the green ones spilled all over.
      {{kYellow, kViolet, kGreen}, {{Round, 24}, {Star, 30}}, {2, 2, kAnywhere}},
      // Each colour starts in its neighbour's bay, so every bead has to go.
      {{kRed, kBlue, kYellow}, {{Animal, 24}, {Cube, 36}}, {1, 2, 0}, 90},
      // Two mixed heaps lie in the yellow and green bays, neither of them at home: every bead has to go, and
      // two bays start empty.
      {{kBlue, kYellow, kPink, kGreen}, {{Ring, 36}, {Star, 32}}, {3, 3, 1, 1}},
      // Each colour starts in the bay across from its own: every carry crosses the middle.
      {{kViolet, kYellow, kTeal, kRed}, {{Animal, 20}, {Cube, 20}, {Ring, 20}, {Star, 20}}, {2, 3, 0, 1}, 45},
  };
  return levels;
}

void Validate(const LevelData& level) {
  if (level.colors.empty()) throw std::invalid_argument("A bead level has no colors.");
  if (level.spawnZones.size() != level.colors.size())
    throw std::invalid_argument("A bead level needs one of spawnZones for each color.");
  if (std::ranges::max(level.spawnZones) >= std::ssize(level.colors))
    throw std::invalid_argument("A bead level's spawnZones names a sector that it lacks.");
}

std::vector<int> ColorPlan(int beadCount, int colorCount) {
  const int run = std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(beadCount) / colorCount)));
  std::vector<int> plan(beadCount);
  for (int i = 0; i < beadCount; ++i) plan[i] = i / run % colorCount;
  return plan;
}

}  // namespace Hometide::BeadSortingGame
