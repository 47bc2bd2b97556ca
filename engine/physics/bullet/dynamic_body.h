#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/pose_track.h"
#include "engine/physics/rigid_body.h"

namespace Hometide {

/// The simulated side of a `RigidBody` that is not kinematic. Before a step it copies the
/// component's fields to Bullet, and afterwards the outcome back.
class DynamicBody {
public:
  PoseTrack track;
  std::vector<BodyPart> parts;  ///< The solid colliders found below the body in this step.
  bool touched = false;         ///< Whether it has a contact in this step.

  explicit DynamicBody(RigidBody& component);

  void BeginStep(BulletWorld& world, Vec3 gravity, float seconds);
  void EndStep(float seconds);

  /// Takes back the last part of the step's move, keeping this share of it.
  void ShortenMove(float share);

  /// Writes the outcome to the component and its object.
  void Publish();

  /// How far the centre of mass moved in this step.
  btVector3 Move() const { return _body->getWorldTransform().getOrigin() - _start; }

  /// Forgets the Bullet body, which the next step builds anew: one of its colliders is leaving.
  void Dismantle() { _body.reset(); }

private:
  /// The settings whose change wakes a sleeping body.
  struct Surroundings {
    Vec3 gravity{0.0f};
    Freeze constraints = Freeze::None;

    bool operator==(const Surroundings&) const = default;
  };

  bool PartsChanged() const;
  btVector3 CentreOfMass() const;
  void Build(BulletWorld& world);
  btTransform CentrePose() const;
  void Apply(const RigidBody::Push& push, float seconds);
  void PrepareMotion(float seconds);

  RigidBody& _component;
  std::unique_ptr<BulletBody> _body;
  btVector3 _centre{0, 0, 0};
  btVector3 _inertiaPerMass{1, 1, 1};
  btVector3 _start{0, 0, 0};
  Surroundings _surroundings;
  bool _wasAwake = true;
};

}  // namespace Hometide
