#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>

#include "engine/physics/collider.h"

namespace Hometide {

/// A Bullet shape and the measures taken of it. It never changes: a collider that is resized gets
/// a new one.
struct Solid {
  explicit Solid(const ColliderShape& description);

  /// Whether it was built from this description, give or take rounding.
  bool Matches(const ColliderShape& other) const;

  ColliderShape description;
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  btVector3 middle{0, 0, 0};  ///< Its centre of mass, in its own space.
  float innerRadius = 0.0f;   ///< Of a ball about `middle` that fits inside.
  float volume = 0.0f;
  float outwardSign = 0.0f;  ///< For a closed mesh, 1 if its triangles face out and -1 if in.

private:
  void BuildHull();
  void BuildTriangles();
};

}  // namespace Hometide
