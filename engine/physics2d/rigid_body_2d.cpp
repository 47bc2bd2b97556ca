#include "engine/physics2d/rigid_body_2d.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/physics2d/box2d/physics_world_2d.h"

namespace Hometide {

void RigidBody2D::AddForce(Vec2 force, ForceMode mode) {
  if (isKinematic) return;
  (LastsForStep(mode) ? _acceleration : _velocityChange) +=
      IgnoresMass(mode) ? force : force / std::max(mass, kLeastMass);
}

void RigidBody2D::OnEnable() { PerRun<PhysicsWorld2D>().Add(*this); }

void RigidBody2D::OnDisable() { PerRun<PhysicsWorld2D>().Remove(*this); }

}  // namespace Hometide
