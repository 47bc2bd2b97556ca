#pragma once

#include "minigames/hair/rope_common/gripping_hands.h"

namespace Hometide::PlugIn {

/// The mother's hands. The worse the tangle, the nearer to the plug they take a cable.
class MommyHandsIK : public RopeGames::GrippingHands {
protected:
  float GripCoordinate() const override;
};

}  // namespace Hometide::PlugIn
