#pragma once

#include "minigames/hair/rope_common/gripping_hands.h"

namespace Hometide::PlugIn {

/// The mother's hands. The worse the tangle, the nearer to the plug and to the viewer they take a cable.
class MommyHandsIK : public RopeGames::GrippingHands {
public:
  float normalizedPos = 0.9f;  ///< How far along a cable, from its fixed end, a hand that takes it grips.
  /// The way in which the right arm leaves a plug near the middle of the strip, and one near its end: there
  /// it comes up from below, so that the side of the screen does not cut it off at the wrist.
  Vec3 elbowNearMiddle{1, 0.75f, -0.3f};  ///< The left arm mirrors them.
  Vec3 elbowNearEnd{0.4f, -0.8f, -0.45f};
  float middleHalfWidth = 0.3f;  ///< Units either side of the middle where the arm keeps its first way.
  float endHalfWidth = 0.6f;     ///< Units either side where it has turned the second way.

protected:
  float GripCoordinate() const override { return normalizedPos; }

  Vec3 ElbowOf(Art::Side side, Vec3 grip) const override;

  void OnLateFrame() override;

private:
  int _lastScore = -1;
};

}  // namespace Hometide::PlugIn
