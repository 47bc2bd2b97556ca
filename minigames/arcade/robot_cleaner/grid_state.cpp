/*
 * Marks footprints on a grid stored row by row and tests others against it.
 */
#include "minigames/arcade/robot_cleaner/grid_state.h"

namespace Hometide::RoboCleaner {

void GridState::Occupy(Footprint piece) {
  for (int z = piece.corner.y; z < piece.corner.y + piece.size.y; ++z) {
    for (int x = piece.corner.x; x < piece.corner.x + piece.size.x; ++x) {
      // The bounds test must come first, as the index alone would wrap: with 5 columns, x 5 in row
      // 0 is also x 0 in row 1.
      if (Contains(x, z)) _taken[z * _dimensions.x + x] = true;
    }
  }
}

bool GridState::Fits(Footprint piece) const {
  for (int z = piece.corner.y; z < piece.corner.y + piece.size.y; ++z) {
    for (int x = piece.corner.x; x < piece.corner.x + piece.size.x; ++x) {
      if (!Contains(x, z) || _taken[z * _dimensions.x + x]) return false;
    }
  }
  return true;
}

int GridState::FreeDistance(Footprint piece, Vec2i step) const {
  // A zero step would test the same cells for ever; any other leaves the grid in the end, which
  // stops the loop below.
  if (step == Vec2i(0)) return 0;
  int distance = 0;
  while (Fits({piece.corner + step * (distance + 1), piece.size})) ++distance;
  return distance;
}

}  // namespace Hometide::RoboCleaner
