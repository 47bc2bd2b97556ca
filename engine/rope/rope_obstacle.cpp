/*
 * Reduces a collider to a centre, axes, a core box and a rounding radius, so that one distance
 * test in PushOut serves all shapes. The placement is read once, in the constructor, and does not
 * follow a collider that moves later.
 */
#include "engine/rope/rope_obstacle.h"

namespace Hometide {

RopeObstacle::RopeObstacle(const Collider& collider)
    : _centre(collider.object().TransformPoint(collider.centre)),
      _axes(glm::mat3_cast(collider.object().Rotation())) {
  const ColliderShape shape = collider.ShapeAt(glm::abs(collider.object().WorldScale()));
  if (shape.kind == ColliderShape::Kind::Box) {
    _core = shape.extents;
  } else if (shape.kind == ColliderShape::Kind::Sphere || shape.kind == ColliderShape::Kind::Capsule) {
    _rounding = shape.extents.x;
    // The caps are part of the half length: 1.0 with a radius of 0.5 leaves a core of 0.5.
    _core[static_cast<int>(shape.axis)] = std::max(shape.extents.y - _rounding, 0.0f);
  } else {
    const Bounds bounds = collider.WorldBounds();
    _centre = bounds.Center();
    _axes = glm::mat3(1);
    _core = bounds.Extents();
  }
}

void RopeObstacle::PushOut(std::span<RopeParticle> particles, float radius) const {
  const float clearance = _rounding + radius;
  for (RopeParticle& particle : particles) {
    if (particle.inverseMass == 0) continue;
    // Multiplying from the left applies the transpose, which undoes the rotation.
    const Vec3 local = (particle.position - _centre) * _axes;
    const Vec3 outside = local - glm::clamp(local, -_core, _core);
    const float squared = Dot(outside, outside);
    if (squared >= clearance * clearance) continue;
    if (squared > 0) {
      // A particle 0.1 from the core with a clearance of 0.25 moves by 0.1 * (2.5 - 1) = 0.15.
      particle.position += _axes * outside * (clearance / std::sqrt(squared) - 1);
      continue;
    }
    // Inside the core there is no outward direction, so the particle leaves through the nearest
    // face.
    const Vec3 depth = _core - glm::abs(local);
    const int nearest = depth.x < std::min(depth.y, depth.z) ? 0 : (depth.y < depth.z ? 1 : 2);
    particle.position += _axes[nearest] * (Sign(local[nearest]) * (depth[nearest] + clearance));
  }
}

}  // namespace Hometide
