#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace Hometide {

class DynamicBody;

/// World axes along or about which a body cannot move. Combine them with `|`.
enum class Freeze : unsigned {
  None = 0,
  PositionX = 1,
  PositionY = 2,
  PositionZ = 4,
  RotationX = 8,
  RotationY = 16,
  RotationZ = 32,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Lets the simulation move an object, together with the colliders on it and below it.
/// Every field may be changed at any time, and moving the object teleports the body. Forces take
/// effect in the next fixed step. No body is ever fast enough to pass through scenery.
class RigidBody : public Component {
public:
  float mass = 1.0f;
  float drag = 0.0f;                 ///< Per second.
  float angularDrag = 0.05f;         ///< Per second.
  float maxAngularVelocity = 30.0f;  ///< Radians per second.
  bool useGravity = true;
  bool isKinematic = false;  ///< Moved only by the game: it pushes others and nothing pushes it.
  bool continuous = false;   ///< However fast, it misses no thin trigger and no other dynamic body.
  Freeze constraints = Freeze::None;
  std::optional<Vec3> centreOfMass;  ///< In the object's space; by default that of the colliders.

  Vec3 velocity{0.0f};
  Vec3 angularVelocity{0.0f};  ///< Radians per second, about world axes.

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// A force given in the object's own axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  /// Pushes the nearest point of the body away from `origin`, fading to nothing at `radius` (0 for
  /// no limit). The push seems to come from `upwardsModifier` units lower, which lifts the body.
  void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  /// Moves the object at once. Unlike a teleport, a kinematic body passes the speed of the move on
  /// to what it touches.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  /// A body at rest falls asleep and costs nothing until it is touched, pushed or moved.
  bool IsSleeping() const { return _sleeping; }

  void Sleep();

  void WakeUp() { _sleeping = false; }

protected:
  void OnEnable() final;
  void OnDisable() final;

private:
  friend class DynamicBody;
  friend class PhysicsWorld;

  struct Push {
    Vec3 force{0.0f};
    Vec3 torque{0.0f};
    std::optional<Vec3> position = std::nullopt;
    ForceMode mode = ForceMode::Force;
  };

  void Queue(const Push& push);

  std::shared_ptr<DynamicBody> _dynamic;  ///< Set while it is being simulated.
  std::vector<Push> _pushes;
  bool _sleeping = false;
  bool _gliding = false;  ///< Moved by `MovePosition` or `MoveRotation` since the last step.
};

}  // namespace Hometide
