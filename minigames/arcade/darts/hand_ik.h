#pragma once

#include "art/family/hand.h"

namespace Hometide::Dart {

/// Keeps the thrower's hand where the dart was handed over, and flicks the wrist after it as it flies.
class HandIK : public Component {
public:
  Handle<Art::Hand> hand;
  Handle<Object> elbow;
  Quat goalToHand = kNoRotation;  ///< The hand's rotation relative to that of its goal.

  /// The goal's rotation with the wrist flicked by so many degrees.
  static Quat GoalRotation(float flick) { return Euler(flick + 250, 0, -90); }

  void SetHoldPosition(Object& grip);

protected:
  void OnLateFrame() override;

private:
  Handle<Object> _holdPosition;
  Vec3 _firstPosition{0};
};

}  // namespace Hometide::Dart
