/*
 * Keeps an axis-aligned box as two corners, where a minimum above its maximum on some axis means
 * empty.
 */
#pragma once

#include "engine/core/math.h"

namespace Hometide::Art {

/// An axis-aligned box that starts empty and grows.
struct Extent {
  // Inverted, so that the first box included replaces both corners.
  Vec3 min{1e9f};
  Vec3 max{-1e9f};

  bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

  Vec3 Center() const { return (min + max) * 0.5f; }

  Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }

  float Diagonal() const { return glm::length(Size()); }

  /// Zero inside.
  float Distance(Vec3 point) const { return glm::length(point - glm::min(glm::max(point, min), max)); }

  Extent Grown(float margin) const { return Empty() ? *this : Extent{min - margin, max + margin}; }

  // Boxes that do not meet give an inverted result, which counts as empty.
  Extent Overlap(const Extent& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  void Include(const Extent& other) {
    if (other.Empty()) return;
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  Extent Transformed(const Mat4& matrix) const {
    if (Empty()) return *this;
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 half(0);
    // Adds up each axis's reach, so a rotated box stays enclosed: a unit square turned by 45
    // degrees gets half-sizes of 0.707.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5f;
    return {center - half, center + half};
  }
};

}  // namespace Hometide::Art
