#pragma once

#include <array>
#include <vector>

#include "art/family/look.h"

namespace Hometide::JumpingRope {

/// Where the family skips, one place a day.
enum class Setting { Garden, Driveway, Park, Beach, Snow };

struct Level {
  Setting setting = Setting::Garden;
  float cameraYaw = 0;  ///< Degrees.
  float cameraPitch = 0;
  int variant = 0;               ///< Of the garden and its toys.
  std::array<int, 3> outfits{};  ///< Of the girl, her mother and her father.
  Art::HairStyle hair = Art::HairStyle::Pigtails;
  Color rope;
  int jumps = 5;
  float ropeSpeed = 360;  ///< Degrees a second.
};

const std::vector<Level>& Levels();

}  // namespace Hometide::JumpingRope
