/*
 * Provides rays, planes, boxes and rectangles for spatial tests. A `Plane` takes a `Ray` and uses
 * its `At` to give the hit point; a `Bounds` is grown through `Include` and then queried. Points
 * on an edge count as inside, and boxes that only touch do intersect.
 */
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Hometide {

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kUp;
  Vec3 point{0};

  /// Where the ray meets the plane, if it does.
  std::optional<Vec3> Intersect(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    // A ray parallel to the plane has no single meeting point, and the division below would blow
    // up.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = Dot(point - ray.origin, normal) / approach;
    // A negative distance puts the plane behind the ray's origin.
    return distance >= 0 ? std::optional(ray.At(distance)) : std::nullopt;
  }
};

/// An axis-aligned box. It starts empty and grows to hold what it is given.
struct Bounds {
  // Inverted infinities, so that the first `Include` replaces both corners with what it is given.
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  bool IsEmpty() const { return min.x > max.x; }

  Vec3 Center() const { return (min + max) / 2.0f; }

  Vec3 Size() const { return max - min; }

  Vec3 Extents() const { return Size() / 2.0f; }

  Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }

  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }

  void Include(Vec3 point) { Include(Bounds{point, point}); }

  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The box around this one after it has been transformed.
  Bounds Transformed(const Mat4& matrix) const {
    // An empty box has no centre: infinity minus infinity is not a number.
    if (IsEmpty()) return *this;
    // With absolute axes, every side adds to the reach whatever its sign. A unit cube turned 45
    // degrees about y becomes 0.71 + 0.71, about 1.41 wide.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
  }
};

// Unlike `Bounds`, a default one is not empty: it contains the point (0, 0).
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Center() const { return (min + max) / 2.0f; }

  Vec2 Size() const { return max - min; }

  float Width() const { return max.x - min.x; }

  float Height() const { return max.y - min.y; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace Hometide
