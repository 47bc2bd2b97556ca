#pragma once

#include <box2d/box2d.h>

#include <list>
#include <optional>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/pose_track.h"
#include "engine/physics2d/physics_2d.h"

namespace Hometide {

/// The run's 2D simulation, built like the 3D one: each step reads the components, lets Box2D move
/// the bodies and writes the outcome back. Triggers stay out of Box2D, whose sensors are blind to
/// everything but dynamic bodies.
class PhysicsWorld2D : private b2ContactListener {
public:
  Vec2 gravity = Physics2D::kDefaultGravity;

  PhysicsWorld2D();

  /// Returns the collider's new contact id.
  uint32_t Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(RigidBody2D& body);
  void Remove(RigidBody2D& body);

  std::vector<Collider2D*> Colliders() const;

private:
  struct BodyEntry {
    RigidBody2D& component;
    b2Body& body;
    PoseTrack track;
    std::optional<float> angle = std::nullopt;  ///< Radians, as last agreed with the object.
  };

  struct ColliderEntry {
    Collider2D& collider;
    b2Body* body = nullptr;  ///< The body that carries its fixtures.
    Figure2D figure{};       ///< In that body's space.
    std::vector<b2Fixture*> fixtures{};

    void Detach();
  };

  void ShowBodies(float blend);
  void Step(float seconds);
  static void ReadPose(BodyEntry& entry);
  void ReadCollider(ColliderEntry& entry);
  static void ReadMotion(BodyEntry& entry, float seconds);
  static void Publish(BodyEntry& entry);
  void PreSolve(b2Contact* contact, const b2Manifold* before) override;
  void ReportOverlaps();

  b2World _world{b2Vec2(0.0f, 0.0f)};
  b2Body* _scenery;  ///< Carries every solid collider that has no body.
  std::list<BodyEntry> _bodies;
  std::list<ColliderEntry> _colliders;
  ContactTracker<Collider2D, Vec2> _contacts;
  uint32_t _lastContactId = 0;
};

}  // namespace Hometide
