#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace Hometide::ColliderFitting {

/// Evenly spaced points, through the middle of a box and out to its sides or just beyond.
struct Grid {
  glm::ivec3 counts{0};
  std::vector<Vec3> points;  ///< With z changing fastest, then y.

  int IndexOf(glm::ivec3 cell) const { return (cell.x * counts.y + cell.y) * counts.z + cell.z; }
};

namespace BoundsDivider {

/// Throws for an edge that is not positive, or so short that the grid would not fit in memory.
Grid Divide(const Bounds& bounds, float edge);

}  // namespace BoundsDivider

/// Approximates the mesh of its object by box colliders on a child, the largest first.
class ColliderInterpolator : public Component {
public:
  static constexpr char ColliderObjectPrefix[] = "Fitted_";

  float divisionUnitLength = 0.5f;

  /// Adds one box a frame.
  Routine Generate();
};

}  // namespace Hometide::ColliderFitting
