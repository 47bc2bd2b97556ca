#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace Hometide {

class RigidBody2D;

/// A 2D collider's form: a circle about its one point, a convex polygon, or a line through points.
struct Figure2D {
  enum class Kind { Circle, Polygon, Line };

  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;
  float radius = 0.0f;
};

/// An area of the world's xy plane that 2D rays hit and 2D bodies touch; z plays no part. It follows
/// its object and belongs to the nearest `RigidBody2D` on or above it. Every field may be changed
/// at any time.
class Collider2D : public Component {
public:
  Vec2 centre{0.0f};       ///< In the object's space.
  bool isTrigger = false;  ///< A trigger reports what overlaps it and stops nothing.
  float friction = 0.4f;   ///< 0 is ice. A pair uses the geometric mean.
  float bounce = 0.0f;     ///< The share of speed kept by a rebound. A pair uses the larger.

  RigidBody2D* AttachedBody() const;
  Bounds WorldBounds() const;
  Figure2D WorldFigure() const;

  /// Counts up with each enabling of any collider; 0 while this one is disabled.
  uint32_t ContactId() const { return _contactId; }

protected:
  virtual Figure2D LocalFigure() const = 0;

  void OnEnable() final;
  void OnDisable() final;

private:
  uint32_t _contactId = 0;
};

class BoxCollider2D : public Collider2D {
public:
  Vec2 size;

  explicit BoxCollider2D(Vec2 size = Vec2(1.0f), Vec2 offset = Vec2(0.0f)) : size(size) { centre = offset; }

protected:
  Figure2D LocalFigure() const override;
};

class CircleCollider2D : public Collider2D {
public:
  float radius;

  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = Vec2(0.0f)) : radius(radius) {
    centre = offset;
  }

protected:
  Figure2D LocalFigure() const override { return {Figure2D::Kind::Circle, {Vec2(0.0f)}, radius}; }
};

/// A convex polygon of three or more points, given in order around it.
class PolygonCollider2D : public Collider2D {
public:
  std::vector<Vec2> points;

  explicit PolygonCollider2D(std::vector<Vec2> points) : points(std::move(points)) {}

protected:
  Figure2D LocalFigure() const override { return {Figure2D::Kind::Polygon, points}; }
};

/// A line through two or more points, solid from both sides. It suits scenery: lines pass through
/// each other.
class EdgeCollider2D : public Collider2D {
public:
  std::vector<Vec2> points;

  explicit EdgeCollider2D(std::vector<Vec2> points) : points(std::move(points)) {}

protected:
  Figure2D LocalFigure() const override { return {Figure2D::Kind::Line, points}; }
};

}  // namespace Hometide
