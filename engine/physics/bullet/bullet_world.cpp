#include "engine/physics/bullet/bullet_world.h"

namespace Hometide {
namespace {

constexpr int kSolverIterations = 10;
constexpr float kOverlapRecovery = 0.4f;     // share of an overlap undone in each step
constexpr float kToleratedOverlap = 0.001f;  // units; keeps resting contacts from flickering

}  // namespace

BulletWorld::BulletWorld() {
  _dynamics.setForceUpdateAllAabbs(false);
  _dynamics.getDispatchInfo().m_useContinuous = false;
  btContactSolverInfo& solver = _dynamics.getSolverInfo();
  solver.m_numIterations = kSolverIterations;
  solver.m_erp2 = kOverlapRecovery;
  solver.m_linearSlop = kToleratedOverlap;
  // Overlaps are undone by moving bodies apart, never by speeding them up.
  solver.m_splitImpulsePenetrationThreshold = 0.0f;
}

void BulletWorld::Step(float seconds, const ContactReview& review) {
  _dynamics.getDispatchInfo().m_timeStep = seconds;
  _dynamics.getSolverInfo().m_timeStep = seconds;

  _dynamics.performDiscreteCollisionDetection();
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
    for (int point = manifold.getNumContacts() - 1; point >= 0; --point) {
      if (!review(manifold, manifold.getContactPoint(point))) manifold.removeContactPoint(point);
    }
  }
  _dynamics.calculateSimulationIslands();
  _dynamics.solveConstraints(_dynamics.getSolverInfo());
  _dynamics.integrateTransforms(seconds);
  _dynamics.updateActivationState(seconds);
  _dynamics.clearForces();
}

BulletBody::BulletBody(BulletWorld& world, Motion motion, std::vector<BodyPart> parts,
                       const btVector3& centre, const btTransform& pose)
    : btRigidBody(motion == Motion::Dynamic ? 1.0f : 0.0f, nullptr, nullptr),
      _world(world),
      _parts(std::move(parts)) {
  const bool plain = _parts.size() == 1 && _parts[0].pose.getOrigin().distance2(centre) < 1e-9f &&
                     _parts[0].pose.getRotation().getW() > 1.0f - SIMD_EPSILON;
  if (plain) {
    setCollisionShape(_parts[0].solid->shape.get());
  } else {
    _compound = std::make_unique<btCompoundShape>();
    for (const BodyPart& part : _parts) {
      _compound->addChildShape(btTransform(part.pose.getBasis(), part.pose.getOrigin() - centre),
                               part.solid->shape.get());
    }
    setCollisionShape(_compound.get());
  }

  setFlags(BT_DISABLE_WORLD_GRAVITY);
  setCenterOfMassTransform(pose);
  _world._dynamics.addRigidBody(this);
  // Added as static, it is never integrated; flagged as kinematic, the solver reads its velocity.
  if (motion == Motion::Kinematic) setCollisionFlags(getCollisionFlags() | CF_KINEMATIC_OBJECT);
}

BulletBody::~BulletBody() { _world._dynamics.removeRigidBody(this); }

void BulletBody::Teleport(const btTransform& pose) {
  setWorldTransform(pose);
  setInterpolationWorldTransform(pose);
  updateInertiaTensor();
  _world._dynamics.updateSingleAabb(this);
}

}  // namespace Hometide
