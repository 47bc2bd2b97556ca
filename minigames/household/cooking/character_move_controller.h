#pragma once

#include <optional>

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
  /// The top of the seat that waits where they arrive, above the floor. Without one they stand.
  std::optional<float> seatHeight;
  /// From where they stop to the middle of the seat, which they climb across onto: they stop beside it, so
  /// that their legs never pass through it.
  Vec3 seatStep{0};

  /// Call it every frame. Returns whether the agent on its object has arrived.
  bool FollowAgent();
  /// Turns without walking.
  void Face(Vec3 direction);

protected:
  /// It comes back on the floor, where it was put.
  void OnEnable() override {
    _climbed = 0;
    _floor.reset();
  }

private:
  /// Climbs onto the seat, or down from it, in a quarter of a second.
  void Settle(bool seated);

  float _climbed = 0;           ///< How far up onto the seat it is, from 0 to 1.
  std::optional<float> _floor;  ///< The height it walks at, taken where it was put.
};

}  // namespace Hometide::Cooking
