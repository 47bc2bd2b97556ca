#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics2d/collider_2d.h"

namespace Hometide {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

/// The Box2D shapes that make up a figure. One that is too small for Box2D has none.
class Shapes2D {
public:
  explicit Shapes2D(const Figure2D& figure);

  const std::vector<std::unique_ptr<b2Shape>>& All() const { return _shapes; }

  bool Overlaps(const Shapes2D& other) const;

  /// Misses when the ray starts inside.
  std::optional<b2RayCastOutput> Cast(const b2RayCastInput& ray) const;

private:
  void AddPolygon(const std::vector<Vec2>& points);

  std::vector<std::unique_ptr<b2Shape>> _shapes;
};

}  // namespace Hometide
