#pragma once

#include "engine/core/geometry.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace Hometide {

/// Lets the 2D simulation move an object in x and y and turn it about z. Every field may be changed
/// at any time, and moving the object teleports the body.
class RigidBody2D : public Component {
public:
  float mass = 1.0f;
  float gravityScale = 1.0f;
  float drag = 0.0f;          ///< Per second.
  float angularDrag = 0.05f;  ///< Per second.
  bool isKinematic = false;   ///< Keeps to its velocity: it pushes others and nothing pushes it.
  bool freezeRotation = false;

  Vec2 velocity{0.0f};
  float angularVelocity = 0.0f;  ///< Degrees per second, counter-clockwise.

  /// Takes effect in the next fixed step.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

protected:
  void OnEnable() final;
  void OnDisable() final;

private:
  friend class PhysicsWorld2D;

  Vec2 _acceleration{0.0f};
  Vec2 _velocityChange{0.0f};
};

}  // namespace Hometide
