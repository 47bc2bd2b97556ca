#include "minigames/hair/bead_sorting/levels.h"

#include <stdexcept>

#include "art/palette.h"

namespace Hometide::BeadSortingGame {

const std::vector<LevelData>& Levels() {
  using namespace Art;
  using enum BeadKind;
  // The days grow from two bays to five, and each asks for another kind of sorting: a spill to sweep up,
  // one heap to share out, a ring of bays that each hold the next one's beads, two heaps with two bays
  // left empty, and five bays whose beads all wait across the middle.
  static const std::vector<LevelData> levels{
      {{kPink, kBlue}, {{Round, 24}, {Ring, 20}}, {kAnywhere, kAnywhere}},
      // Everything is tipped into the yellow bay: the violet and green beads have to be fished out of it.
      {{kYellow, kViolet, kGreen}, {{Round, 24}, {Star, 30}}, {0, 0, 0}, 30},
      // Each colour starts in its neighbour's bay, so every bead has to go, round the ring.
      {{kRed, kBlue, kYellow}, {{Animal, 24}, {Cube, 36}}, {1, 2, 0}, 90},
      // Two mixed heaps lie in the yellow and green bays, neither of them at home: every bead has to go, and
      // two bays start empty.
      {{kBlue, kYellow, kPink, kGreen}, {{Ring, 36}, {Star, 32}}, {3, 3, 1, 1}},
      // Five bays, and each colour starts in the one across from its own: every carry crosses the middle.
      {{kViolet, kYellow, kBlue, kRed, kGreen},
       {{Animal, 20}, {Cube, 20}, {Ring, 20}, {Star, 20}},
       {2, 3, 4, 0, 1},
       54},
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
