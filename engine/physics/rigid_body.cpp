#include "engine/physics/rigid_body.h"

#include "engine/core/per_run.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

Vec3 ClosestPointOf(const RigidBody& body, Vec3 point) {
  std::optional<Vec3> closest;
  for (const Handle<Collider>& collider : body.object().GetAllInChildren<Collider>()) {
    if (collider->ContactId() == 0 || collider->isTrigger || collider->AttachedBody() != &body) continue;
    const Vec3 candidate = collider->ClosestPoint(point);
    if (!closest || glm::distance(candidate, point) < glm::distance(*closest, point)) closest = candidate;
  }
  return closest.value_or(body.object().Position());
}

}  // namespace

void RigidBody::AddForce(Vec3 force, ForceMode mode) { Queue({.force = force, .mode = mode}); }

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(object().Rotation() * force, mode); }

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  Queue({.force = force, .position = position, .mode = mode});
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) { Queue({.torque = torque, .mode = mode}); }

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const float distance = glm::distance(origin, ClosestPointOf(*this, origin));
  if (radius > 0.0f && distance >= radius) return;
  const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;

  const Vec3 source = origin - Vec3(0.0f, upwardsModifier, 0.0f);
  Vec3 point = ClosestPointOf(*this, source);
  if (point == source) point = object().Position();
  const Vec3 direction = point == source ? Vec3(0.0f, 1.0f, 0.0f) : glm::normalize(point - source);
  AddForceAtPosition(direction * strength, point, mode);
}

void RigidBody::MovePosition(Vec3 position) {
  object().SetPosition(position);
  _gliding = true;
}

void RigidBody::MoveRotation(Quat rotation) {
  object().SetRotation(rotation);
  _gliding = true;
}

void RigidBody::Sleep() {
  velocity = angularVelocity = Vec3(0.0f);
  _pushes.clear();
  _sleeping = true;
}

void RigidBody::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisable() {
  PerRun<PhysicsWorld>().Remove(*this);
  _pushes.clear();
  _sleeping = false;
}

void RigidBody::Queue(const Push& push) {
  const bool pushes = push.force != Vec3(0.0f) || push.torque != Vec3(0.0f);
  if (pushes && !isKinematic) _pushes.push_back(push);
}

}  // namespace Hometide
