#pragma once

#include "minigames/hair/rope_common/gripping_hands.h"

namespace Hometide::PlugIn {

/// The mother's hands. The worse the tangle, the nearer to the plug and to the viewer they take a cable.
class MommyHandsIK : public RopeGames::GrippingHands {
public:
  float normalizedPos = 0.9f;  ///< How far along a cable, from its fixed end, a hand that takes it grips.

protected:
  float GripCoordinate() const override { return normalizedPos; }

  void OnLateFrame() override;

private:
  int _lastScore = -1;
};

}  // namespace Hometide::PlugIn
