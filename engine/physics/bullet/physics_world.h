#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/bullet/dynamic_body.h"
#include "engine/physics/bullet/placed_shape.h"
#include "engine/physics/contact_filter.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics.h"

namespace Hometide {

/// What the world knows of an enabled collider, as of the last step.
struct ColliderEntry {
  Collider& collider;
  const PlacedShape* placed = nullptr;
  RigidBody* body = nullptr;
  DynamicBody* dynamic = nullptr;                 ///< Its body, unless that is kinematic.
  std::unique_ptr<BulletBody> scenery = nullptr;  ///< Set if it is solid and has no dynamic body.
  Aabb box{};                                     ///< Where it was when the step began.
  int layer = 0;
  bool heard = false;
};

/// The run's 3D simulation. Components stay plain data: each step reads them, lets Bullet move the
/// dynamic bodies and writes the outcome back. Triggers and queries never enter Bullet's world;
/// they test the colliders where their objects are, however those got there.
class PhysicsWorld {
public:
  Vec3 gravity = Physics::kDefaultGravity;
  float bounceThreshold = 1.0f;
  ContactFilter filter;

  PhysicsWorld();

  /// Returns the collider's new contact id.
  uint32_t Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);

  const std::vector<std::unique_ptr<ColliderEntry>>& Colliders() const { return _colliders; }

  void WakeAll();

private:
  using Tracker = ContactTracker<Collider, Vec3>;

  void ShowBodies(float blend);
  void Step(float seconds);
  void ReadBodies();
  void ReadCollider(ColliderEntry& entry, float seconds);
  void ReadScenery(ColliderEntry& entry, float seconds);
  void WakeDisturbed();
  bool ReviewContact(const btPersistentManifold& manifold, btManifoldPoint& point);
  bool MayTouch(const ColliderEntry& a, const ColliderEntry& b) const;
  void StopAtWalls(const ColliderEntry& mover);
  void ReportTriggersPassed(const ColliderEntry& mover);
  void ReportOverlaps();

  BulletWorld _bullet;
  std::vector<std::unique_ptr<ColliderEntry>> _colliders;
  std::vector<RigidBody*> _bodies;
  std::vector<Aabb> _disturbed;  ///< Places where something that bodies may rest on came or went.
  Tracker _contacts;
  uint32_t _lastContactId = 0;
};

}  // namespace Hometide
