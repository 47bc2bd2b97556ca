#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/bullet/contact_dispatcher.h"
#include "engine/physics/bullet/solid.h"

namespace Hometide {

struct ColliderEntry;

/// Bullet's world, with the parts that it needs and a step of our own.
class BulletWorld {
public:
  /// Sees each contact before it is solved, and returns false to drop it.
  using ContactReview = std::function<bool(const btPersistentManifold&, btManifoldPoint&)>;

  BulletWorld();

  void SetBounceThreshold(float speed) { _dynamics.getSolverInfo().m_restitutionVelocityThreshold = speed; }

  void Step(float seconds, const ContactReview& review);

private:
  friend class BulletBody;

  class Dynamics : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::calculateSimulationIslands;
    using btDiscreteDynamicsWorld::integrateTransforms;
    using btDiscreteDynamicsWorld::updateActivationState;
  };

  btDefaultCollisionConfiguration _configuration;
  ContactDispatcher _dispatcher{_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  Dynamics _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

/// One collider's share of a Bullet body.
struct BodyPart {
  ColliderEntry* entry;
  std::shared_ptr<const Solid> solid;
  btTransform pose;  ///< Relative to the body's object.
};

/// A Bullet body that is in the world for as long as it lives, and knows its colliders.
class BulletBody : public btRigidBody {
public:
  enum class Motion { Static, Kinematic, Dynamic };

  /// `centre` is the centre of mass, relative to the object; `pose` is where it is in the world.
  BulletBody(BulletWorld& world, Motion motion, std::vector<BodyPart> parts, const btVector3& centre,
             const btTransform& pose);
  ~BulletBody() override;
  BulletBody(const BulletBody&) = delete;
  BulletBody& operator=(const BulletBody&) = delete;

  const std::vector<BodyPart>& Parts() const { return _parts; }

  /// The collider that a contact point's child index stands for.
  ColliderEntry& EntryAt(int childIndex) const { return *_parts.at(_compound ? childIndex : 0).entry; }

  void Teleport(const btTransform& pose);

private:
  BulletWorld& _world;
  std::vector<BodyPart> _parts;
  std::unique_ptr<btCompoundShape> _compound;
};

}  // namespace Hometide
