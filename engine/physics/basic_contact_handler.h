#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace Hometide {

class Object;

template <class Vector>
struct BasicContactPoint {
  Vector point;
  Vector normal;  ///< Points away from the other collider, towards the one that is told.
};

/// What one side of a collision learns about it. Games use `Collision` and `Collision2D`.
template <class ColliderType, class Vector>
struct BasicCollision {
  using ContactPoint = BasicContactPoint<Vector>;

  ColliderType& collider;              ///< The other collider.
  Object& object;                      ///< The object of its body, or its own if it has no body.
  Vector relativeVelocity;             ///< The other's velocity less ours, before the impact.
  std::vector<ContactPoint> contacts;  ///< At least one, except on exit.
};

/// The callbacks of `ContactHandler` and `ContactHandler2D`. They come after each fixed step, to
/// the enabled components on a collider's object and on the object of its body.
///
/// Enter and exit come once for each pair of colliders, and stay in every step between them. A
/// collider that is disabled or destroyed leaves its pairs without an exit, and enters anew when it
/// is enabled again.
template <class ColliderType, class Vector>
class BasicContactHandler {
public:
  virtual ~BasicContactHandler() = default;

  /// Both sides hear of a trigger. One of them needs a body, which may be kinematic.
  virtual void OnTriggerEnter(ColliderType& /*other*/) {}

  virtual void OnTriggerStay(ColliderType& /*other*/) {}

  virtual void OnTriggerExit(ColliderType& /*other*/) {}

  /// Two solid colliders collide only if one of them belongs to a dynamic body.
  virtual void OnCollisionEnter(const BasicCollision<ColliderType, Vector>& /*collision*/) {}

  virtual void OnCollisionStay(const BasicCollision<ColliderType, Vector>& /*collision*/) {}

  virtual void OnCollisionExit(const BasicCollision<ColliderType, Vector>& /*collision*/) {}
};

}  // namespace Hometide
