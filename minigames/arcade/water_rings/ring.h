#pragma once

#include "engine/physics/physics.h"

namespace Hometide::WaterRing {

inline constexpr float kRingMass = 0.4f;

/// The ring whose hole this collider is, or null. A ring is many solid colliders round one trigger; hooks and
/// zones heed only that one, so a ring enters them once, and leaning on a hook is not hanging on it.
inline RigidBody* RingOfHole(const Collider& collider) {
  return collider.isTrigger ? collider.AttachedBody() : nullptr;
}

}  // namespace Hometide::WaterRing
