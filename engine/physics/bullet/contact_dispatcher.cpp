#include "engine/physics/bullet/contact_dispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>

namespace Hometide {
namespace {

/// Units. Bullet scales the gap at which it forgets a contact with the body, so that a small one would
/// never gather enough points to stand on.
constexpr float kLeastContactReach = 0.01f;

float RadiusOf(const btCollisionObjectWrapper& sphere) {
  return static_cast<const btSphereShape*>(sphere.getCollisionShape())->getRadius();
}

/// Bullet's own version sees two spheres only once they overlap and forgets in each step how hard they
/// pressed, which makes a heap of them simmer.
class SpherePair : public btCollisionAlgorithm {
public:
  struct Factory : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* /*a*/,
                                                   const btCollisionObjectWrapper* /*b*/) override {
      return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SpherePair))) SpherePair(info);
    }
  };

  explicit SpherePair(const btCollisionAlgorithmConstructionInfo& info) : btCollisionAlgorithm(info) {}

  ~SpherePair() override {
    if (_manifold) m_dispatcher->releaseManifold(_manifold);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& /*info*/, btManifoldResult* result) override {
    float pressed = 0;
    if (_manifold && _manifold->getNumContacts() > 0) {
      pressed = _manifold->getContactPoint(0).m_appliedImpulse;
      _manifold->clearManifold();
    }
    const btVector3& centreB = b->getWorldTransform().getOrigin();
    btVector3 normal = a->getWorldTransform().getOrigin() - centreB;
    const float gap = normal.length() - RadiusOf(*a) - RadiusOf(*b);
    if (gap >= kLeastContactReach) return;

    if (!_manifold)
      _manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    normal.safeNormalize();
    result->setPersistentManifold(_manifold);
    result->addContactPoint(normal, centreB + normal * RadiusOf(*b), gap);
    _manifold->getContactPoint(0).m_appliedImpulse = pressed;
  }

  btScalar calculateTimeOfImpact(btCollisionObject* /*a*/, btCollisionObject* /*b*/,
                                 const btDispatcherInfo& /*info*/, btManifoldResult* /*result*/) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (_manifold) manifolds.push_back(_manifold);
  }

private:
  btPersistentManifold* _manifold = nullptr;
};

}  // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration& configuration)
    : btCollisionDispatcher(&configuration) {
  static SpherePair::Factory spherePairs;
  registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &spherePairs);
}

btPersistentManifold* ContactDispatcher::getNewManifold(const btCollisionObject* a,
                                                        const btCollisionObject* b) {
  btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
  manifold->setContactBreakingThreshold(
      std::max(manifold->getContactBreakingThreshold(), kLeastContactReach));
  return manifold;
}

}  // namespace Hometide
