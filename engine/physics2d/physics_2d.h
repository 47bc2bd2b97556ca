#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/physics/basic_contact_handler.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/layers.h"

namespace Hometide {

using Collision2D = BasicCollision<Collider2D, Vec2>;

/// Mix this into a component to hear of 2D triggers and collisions: `OnTriggerEnter(Collider2D&)`.
using ContactHandler2D = BasicContactHandler<Collider2D, Vec2>;

/// Where a 2D ray met a collider. The pointers hold until the frame ends.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Object* object = nullptr;  ///< The collider's own object.
  Vec2 point{0.0f};
  Vec2 normal{0.0f};
  float distance = 0.0f;
};

namespace Physics2D {

inline constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// Hits triggers too, and skips a collider that contains the origin.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                    LayerMask mask = kDefaultRaycastLayers);

}  // namespace Physics2D
}  // namespace Hometide
