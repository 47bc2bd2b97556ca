#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Hometide::BeadSortingGame {

enum class BeadKind { Round, Ring, Cube, Star, Animal };

struct BeadHolder {
  BeadKind kind = BeadKind::Round;
  int count = 0;
};

struct LevelData {
  std::vector<Color> colors;  ///< One for each sector.
  std::vector<BeadHolder> beads;
  /// By colour: the sector in which its beads start, or `kAnywhere`.
  std::vector<int> spawnZones;
  /// The heading of the first divider, in degrees from +x toward the far side: the same bays, turned.
  float turn = 0;
};

inline constexpr int kAnywhere = -1;

const std::vector<LevelData>& Levels();

/// Throws, naming the fault, if the level cannot be played.
void Validate(const LevelData& level);
/// The colour of each of `beadCount` beads, in equal runs; what is left over starts again from colour 0.
std::vector<int> ColorPlan(int beadCount, int colorCount);

}  // namespace Hometide::BeadSortingGame
