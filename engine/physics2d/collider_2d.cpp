#include "engine/physics2d/collider_2d.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/physics/nearest_body.h"
#include "engine/physics2d/box2d/physics_world_2d.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace Hometide {

RigidBody2D* Collider2D::AttachedBody() const { return NearestBody<RigidBody2D>(object()); }

Bounds Collider2D::WorldBounds() const {
  const Figure2D figure = WorldFigure();
  const Vec3 position = object().Position();
  Vec2 low = figure.points.empty() ? Vec2(position) : figure.points.front();
  Vec2 high = low;
  for (const Vec2 point : figure.points) {
    low = glm::min(low, point - figure.radius);
    high = glm::max(high, point + figure.radius);
  }
  return {Vec3(low, position.z), Vec3(high, position.z)};
}

Figure2D Collider2D::WorldFigure() const {
  const Object& object = this->object();
  Figure2D figure = LocalFigure();
  for (Vec2& point : figure.points) point = Vec2(object.TransformPoint(Vec3(point + centre, 0.0f)));
  const Vec3 scale = glm::abs(object.WorldScale());
  figure.radius *= std::max(scale.x, scale.y);
  return figure;
}

void Collider2D::OnEnable() { _contactId = PerRun<PhysicsWorld2D>().Add(*this); }

void Collider2D::OnDisable() {
  PerRun<PhysicsWorld2D>().Remove(*this);
  _contactId = 0;
}

Figure2D BoxCollider2D::LocalFigure() const {
  const Vec2 half = size / 2.0f;
  return {Figure2D::Kind::Polygon, {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

}  // namespace Hometide
