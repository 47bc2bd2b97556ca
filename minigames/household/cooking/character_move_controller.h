#pragma once

#include "engine/scene/object.h"

namespace Hometide::Cooking {

/// Turns the person on its object the way they walk, and picks their pose.
class CharacterMoveController : public Component {
public:
  static constexpr float kStationaryTurnSpeed = 180;  ///< Degrees a second, for each radian left to turn.
  static constexpr float kMovingTurnSpeed = 360;
  static constexpr float kReachedStopThreshold = 0.01f;  ///< A squared distance.

  bool Fail = false;
  bool Success = false;

  /// Call it every frame. Returns whether the agent on its object has arrived.
  bool FollowAgent();
  /// Turns without walking.
  void Face(Vec3 direction);
};

}  // namespace Hometide::Cooking
