#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Hometide::RoboCleaner {

/// The cells that a piece covers. A cell's x is the world's x, and its y the world's z.
struct Footprint {
  Vec2i corner{0};  ///< The cell with the least x and z.
  Vec2i size{1};
};

/// Which cells of the floor are taken.
class GridState {
public:
  explicit GridState(Vec2i dimensions) : _dimensions(dimensions), _taken(dimensions.x * dimensions.y) {}

  /// Cells outside the grid are ignored.
  void Occupy(Footprint piece);
  /// Whether it lies inside the grid, on free cells.
  bool Fits(Footprint piece) const;
  /// How many steps of one cell the piece can slide. It must not itself be on the grid.
  int FreeDistance(Footprint piece, Vec2i step) const;

private:
  bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < _dimensions.x && z < _dimensions.y; }

  Vec2i _dimensions;
  std::vector<bool> _taken;
};

}  // namespace Hometide::RoboCleaner
