#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"

namespace Hometide {

/// The corners of a box that may be turned; bits 0, 1 and 2 of an index choose the side along each axis.
using BoxCorners = std::array<Vec3, 8>;

BoxCorners CornersOf(const Bounds& bounds, const Mat4& matrix);

/// The space that a camera sees.
class Frustum {
public:
  explicit Frustum(const Mat4& viewProjection);

  /// False only if the box is surely out of sight.
  bool MayTouch(const BoxCorners& box) const;
  /// Adds a further side; what has dot(plane, (point, 1)) >= 0 stays inside.
  void Cut(Vec4 plane);
  /// The corners of what is left of the box's faces inside.
  std::vector<Vec3> Clip(const BoxCorners& box) const;

private:
  std::vector<Vec4> _planes;
};

}  // namespace Hometide
