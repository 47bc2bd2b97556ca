#pragma once

#include "engine/core/geometry.h"

namespace Hometide {

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }

  Vec2 Low() const { return {left, bottom}; }

  Vec2 High() const { return {right, top}; }

  Vec2 Total() const { return Low() + High(); }

  bool operator==(const Insets&) const = default;
};

}  // namespace Hometide
