/*
 * Answers casts and overlap questions by visiting the world's colliders one by one, filtered by
 * layer, and passes settings on to the PhysicsWorld of the current run. Each query asks a collider
 * for Placed, so an object moved since the last step is found where it now stands.
 */
#include "engine/physics/physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/object.h"

namespace Hometide::Physics {
namespace {

PhysicsWorld& World() { return PerRun<PhysicsWorld>(); }

template <class Visit>
void ForEachCollider(LayerMask mask, Visit visit) {
  for (const auto& entry : World().Colliders()) {
    if (InMask(mask, entry->collider.object().layer)) visit(entry->collider);
  }
}

std::vector<RaycastHit> CastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> hits;
  // Written this way round, the test turns away a NaN direction as well as a zero one, neither of
  // which can be normalised.
  if (!(glm::length(ray.direction) > 0.0f)) return hits;

  const Sweep sweep{ToBullet(ray.origin), ToBullet(ray.direction).normalized(), maxDistance, radius};
  ForEachCollider(mask, [&](Collider& collider) {
    if (const std::optional<SweepHit> hit = collider.Placed().Cast(sweep)) {
      hits.push_back(
          {&collider, &collider.object(), FromBullet(hit->point), FromBullet(hit->normal), hit->distance});
    }
  });
  // Being stable, the sort leaves hits at equal distances in the order of the visit, so ties come
  // out the same each time.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& pose, LayerMask mask) {
  const Aabb box = Aabb::Around(shape, pose);
  std::vector<Collider*> found;
  ForEachCollider(mask, [&](Collider& collider) {
    const PlacedShape& placed = collider.Placed();
    // The cheap test of the boxes spares distant colliders the exact one.
    if (placed.box.Touches(box) && placed.Overlaps(shape, pose)) found.push_back(&collider);
  });
  return found;
}

}  // namespace

Vec3 Gravity() { return World().gravity; }

void SetGravity(Vec3 gravity) { World().gravity = gravity; }

float BounceThreshold() { return World().bounceThreshold; }

void SetBounceThreshold(float speed) { World().bounceThreshold = speed; }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  World().filter.IgnoreLayers(layerA, layerB, ignore);
  // Sleeping bodies would not notice the change: one at rest on a layer that is now ignored has to
  // wake to fall.
  World().WakeAll();
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  ContactFilter::IgnorePair(a, b, ignore);
  // Either body may be null, for scenery, and both may be the same one.
  for (RigidBody* body : {a.AttachedBody(), b.AttachedBody()}) {
    if (body) body->WakeUp();
  }
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  return SphereCast(ray, 0.0f, maxDistance, mask);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  return CastAll(ray, 0.0f, maxDistance, mask);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
  // Gathers and sorts all the hits to return the first, so a single cast saves no work over
  // RaycastAll.
  const std::vector<RaycastHit> hits = CastAll(ray, radius, maxDistance, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
  return Overlap(btSphereShape(radius), btTransform(btQuaternion::getIdentity(), ToBullet(centre)), mask);
}

std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation, LayerMask mask) {
  btBoxShape box(ToBullet(halfExtents));
  // Bullet rounds a box's corners by its margin; at zero they stay sharp and the size is
  // unchanged.
  box.setMargin(0.0f);
  return Overlap(box, ToBullet(centre, rotation), mask);
}

}  // namespace Hometide::Physics
