#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace Hometide::ToiletPaperBowling {

/// A roll that stands along its forward axis. Once it has tipped it is down for good.
class Pins : public Component {
public:
  float thresHold = 0.8f;  ///< The cosine of the lean at which it counts as down.
  bool isStanding = true;

protected:
  void OnFrame() override {
    if (!isStanding || std::abs(Dot(object().Forward(), kUp)) > thresHold) return;
    isStanding = false;
    // Top-heavy as it is built, it would come to rest on its head and look as if it still stood.
    object().Require<RigidBody>().centreOfMass = kZero;
  }
};

}  // namespace Hometide::ToiletPaperBowling
