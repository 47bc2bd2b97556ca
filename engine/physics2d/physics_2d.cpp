#include "engine/physics2d/physics_2d.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/physics2d/box2d/physics_world_2d.h"
#include "engine/physics2d/box2d/shapes.h"

namespace Hometide::Physics2D {

Vec2 Gravity() { return PerRun<PhysicsWorld2D>().gravity; }

void SetGravity(Vec2 gravity) { PerRun<PhysicsWorld2D>().gravity = gravity; }

std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask) {
  if (!(glm::length(direction) > 0.0f)) return std::nullopt;
  direction = glm::normalize(direction);

  constexpr float kLongestRay = 1e5f;  // units; Box2D needs a ray to end
  const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction), std::min(maxDistance, kLongestRay)};
  std::optional<RaycastHit2D> nearest;
  for (Collider2D* collider : PerRun<PhysicsWorld2D>().Colliders()) {
    if (!InMask(mask, collider->object().layer)) continue;
    const Shapes2D shapes(collider->WorldFigure());
    const std::optional<b2RayCastOutput> hit = shapes.Cast(ray);
    if (!hit || (nearest && nearest->distance <= hit->fraction)) continue;
    nearest = {collider, &collider->object(), origin + direction * hit->fraction, FromBox2D(hit->normal),
               hit->fraction};
  }
  return nearest;
}

}  // namespace Hometide::Physics2D
