/*
 * Describes each kind of collider as a ColliderShape under a given scale, and links colliders to
 * the PhysicsWorld while they are enabled. Bounds and closest points go through Placed, which
 * first brings the cached PlacedShape up to date, so the answers reflect the present pose.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/placed_shape.h"
#include "engine/physics/nearest_body.h"
#include "engine/physics/rigid_body.h"

namespace Hometide {

RigidBody* Collider::AttachedBody() const { return NearestBody<RigidBody>(object()); }

Bounds Collider::WorldBounds() const {
  const Aabb& box = Placed().box;
  return {FromBullet(box.low), FromBullet(box.high)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const { return FromBullet(Placed().ClosestPoint(ToBullet(point))); }

// The reference is to one object that each later call updates in place, so copy what must outlast
// the next change.
const PlacedShape& Collider::Placed() const {
  if (!_placed) _placed = std::make_shared<PlacedShape>();
  _placed->Follow(*this);
  return *_placed;
}

void Collider::OnEnable() { _contactId = PerRun<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  PerRun<PhysicsWorld>().Remove(*this);
  // With the id at 0, pairs that ContactTracker still holds for this collider no longer stand.
  _contactId = 0;
}

ColliderShape BoxCollider::ShapeAt(Vec3 scale) const {
  return {.kind = ColliderShape::Kind::Box, .extents = glm::abs(size * scale) / 2.0f};
}

ColliderShape SphereCollider::ShapeAt(Vec3 scale) const {
  const Vec3 radii = glm::abs(radius * scale);
  return {.kind = ColliderShape::Kind::Sphere, .extents = Vec3(std::max({radii.x, radii.y, radii.z}))};
}

ColliderShape CylinderCollider::ShapeAt(Vec3 scale) const {
  scale = glm::abs(scale);
  // Relies on X, Y and Z counting from 0. Along X, a scale of (4, 1, 2) with radius 0.5 and height
  // 1 gives extents (1, 2, 1): the half height always goes in y.
  const int along = static_cast<int>(axis);
  const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  return {.kind = ColliderShape::Kind::Cylinder,
          .extents = Vec3(scaledRadius, height * scale[along] / 2.0f, scaledRadius),
          .axis = axis};
}

ColliderShape CapsuleCollider::ShapeAt(Vec3 scale) const {
  ColliderShape shape = CylinderCollider::ShapeAt(scale);
  shape.kind = ColliderShape::Kind::Capsule;
  // Keeps the part between the end balls from having negative length: radius 0.5 with height 0.6
  // becomes a ball of radius 0.5.
  shape.extents.y = std::max(shape.extents.y, shape.extents.x);
  return shape;
}

MeshCollider::MeshCollider(std::vector<Vec3> points, std::vector<uint32_t> indices)
    : mesh(std::make_shared<CollisionMesh>(CollisionMesh{std::move(points), std::move(indices)})) {}

ColliderShape MeshCollider::ShapeAt(Vec3 scale) const {
  const RigidBody* body = AttachedBody();
  // Depends on the body as well as on this collider, so a change of isKinematic can alter the
  // kind, and a Solid built earlier then no longer matches.
  const bool hull = convex || isTrigger || (body && !body->isKinematic);
  return {.kind = hull ? ColliderShape::Kind::Hull : ColliderShape::Kind::Triangles,
          .extents = scale,
          .mesh = mesh};
}

}  // namespace Hometide
