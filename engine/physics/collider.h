#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace Hometide {

class PlacedShape;
class RigidBody;

/// Points in an object's own space, and three indices for each triangle between them.
struct CollisionMesh {
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
};

/// The direction, in its object's space, along which a capsule or a cylinder lies.
enum class ColliderAxis { X, Y, Z };

/// A collider's form once its object's scale is applied.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Triangles };

  Kind kind = Kind::Box;
  Vec3 extents{0.0f};  ///< Half the size. Round shapes lie along y; for a mesh, its scale.
  ColliderAxis axis = ColliderAxis::Y;
  std::shared_ptr<const CollisionMesh> mesh = nullptr;
};

/// A volume that rays hit and bodies touch. It follows its object's pose, scale and layer, and
/// belongs to the nearest `RigidBody` on or above its object; without one it is scenery.
/// Every field may be changed at any time.
class Collider : public Component {
public:
  Vec3 centre{0.0f};       ///< In the object's space.
  bool isTrigger = false;  ///< A trigger reports what overlaps it and stops nothing.
  float friction = 0.6f;   ///< 0 is ice. A pair uses the geometric mean.
  float bounce = 0.0f;     ///< The share of speed kept by a rebound. A pair uses the larger.

  RigidBody* AttachedBody() const;
  Bounds WorldBounds() const;

  /// The nearest point of the volume: `point` itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;

  virtual ColliderShape ShapeAt(Vec3 scale) const = 0;

  /// The simulation's view of this collider, brought up to date.
  const PlacedShape& Placed() const;

  /// Counts up with each enabling of any collider; 0 while this one is disabled.
  uint32_t ContactId() const { return _contactId; }

protected:
  void OnEnable() final;
  void OnDisable() final;

private:
  friend class ContactFilter;

  mutable std::shared_ptr<PlacedShape> _placed;
  std::vector<Handle<Collider>> _ignored;
  uint32_t _contactId = 0;
};

class BoxCollider : public Collider {
public:
  Vec3 size;

  explicit BoxCollider(Vec3 size = Vec3(1.0f), Vec3 offset = Vec3(0.0f)) : size(size) { centre = offset; }

  ColliderShape ShapeAt(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
  float radius;  ///< Grows with the largest component of the object's scale.

  explicit SphereCollider(float radius = 0.5f, Vec3 offset = Vec3(0.0f)) : radius(radius) { centre = offset; }

  ColliderShape ShapeAt(Vec3 scale) const override;
};

class CylinderCollider : public Collider {
public:
  float radius;
  float height;
  ColliderAxis axis = ColliderAxis::Y;

  explicit CylinderCollider(float radius = 0.5f, float height = 1.0f, Vec3 offset = Vec3(0.0f))
      : radius(radius), height(height) {
    centre = offset;
  }

  ColliderShape ShapeAt(Vec3 scale) const override;
};

/// A cylinder with round ends. Its `height` runs from tip to tip.
class CapsuleCollider : public CylinderCollider {
public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Vec3 offset = Vec3(0.0f))
      : CylinderCollider(radius, height, offset) {}

  ColliderShape ShapeAt(Vec3 scale) const override;
};

/// A surface of triangles, such as a bowl, or the convex hull of some points. A trigger and a
/// part of a dynamic body always use the hull.
class MeshCollider : public Collider {
public:
  std::shared_ptr<const CollisionMesh> mesh;
  bool convex = false;

  /// Without indices, the hull of the points.
  explicit MeshCollider(std::vector<Vec3> points, std::vector<uint32_t> indices = {});

  ColliderShape ShapeAt(Vec3 scale) const override;
};

}  // namespace Hometide
