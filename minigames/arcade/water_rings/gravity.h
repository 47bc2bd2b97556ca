#pragma once

#include "engine/physics/physics.h"

namespace Hometide::WaterRing {

/// Weakens gravity while its scene lasts, so that things sink as they do in water.
class Gravity : public Component {
public:
  float gravity = 2.6f;  ///< Units a second squared, downwards.

protected:
  void OnFirstFrame() override { Physics::SetGravity(kDown * gravity); }

  void OnDestroy() override { Physics::SetGravity(Physics::kDefaultGravity); }
};

}  // namespace Hometide::WaterRing
