#pragma once

#include <vector>

#include "art/family/look.h"

namespace Hometide::JumpingRope {

struct Level {
  float cameraYaw = 0;  ///< Degrees.
  float cameraPitch = 0;
  int variant = 0;  ///< Of the garden and the clothes.
  Art::HairStyle hair = Art::HairStyle::Pigtails;
  Color rope;
  int jumps = 5;
  float ropeSpeed = 360;  ///< Degrees a second.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::JumpingRope
