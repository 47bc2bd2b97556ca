#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <memory>
#include <optional>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/solid.h"

namespace Hometide {

/// A box along the world's axes, for quick rejections.
struct Aabb {
  btVector3 low{0, 0, 0};
  btVector3 high{0, 0, 0};

  static Aabb Around(const btCollisionShape& shape, const btTransform& pose) {
    Aabb box;
    shape.getAabb(pose, box.low, box.high);
    return box;
  }

  bool Touches(const Aabb& other) const { return TestAabbAgainstAabb2(low, high, other.low, other.high); }

  Aabb Grown(float by) const { return {low - btVector3(by, by, by), high + btVector3(by, by, by)}; }
};

/// A sphere that travels along a line; with no radius, a ray.
struct Sweep {
  btVector3 origin;
  btVector3 direction;  ///< Of length 1.
  float length = 0.0f;
  float radius = 0.0f;
};

struct SweepHit {
  btVector3 point;
  btVector3 normal;
  float distance = 0.0f;
};

/// A solid at a pose in the world, and the geometric questions that can be put to it.
class PlacedShape {
public:
  std::shared_ptr<const Solid> solid;
  btTransform pose = btTransform::getIdentity();
  Aabb box;

  /// Takes the collider's present shape and pose.
  void Follow(const Collider& collider);

  /// Misses when the sweep starts inside.
  std::optional<SweepHit> Cast(const Sweep& sweep) const;

  bool Overlaps(const btConvexShape& other, const btTransform& otherPose) const;
  /// One of the two must be convex.
  bool Overlaps(const PlacedShape& other) const;

  btVector3 ClosestPoint(const btVector3& point) const;

private:
  std::optional<SweepHit> CastAtTriangles(const Sweep& sweep, float from, float to) const;
};

}  // namespace Hometide
