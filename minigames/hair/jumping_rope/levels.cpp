#include "minigames/hair/jumping_rope/levels.h"

#include "art/palette.h"

namespace Hometide::JumpingRope {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum HairStyle;
  // The more squarely the camera faces the rope, the harder it is to see it coming; and the rope turns
  // faster day by day, in another place each day: the lawn, the drive, the park in autumn, the beach and
  // the snow, where they wear long sleeves.
  static const std::vector<Level> kLevels{
      {.setting = Setting::Garden,
       .cameraYaw = 24,
       .cameraPitch = 20,
       .variant = 0,
       .outfits = {0, 0, 0},
       .hair = Pigtails,
       .rope = kRed,
       .jumps = 5,
       .ropeSpeed = 300},
      {.setting = Setting::Driveway,
       .cameraYaw = -24,
       .cameraPitch = 16,
       .variant = 1,
       .outfits = {1, 1, 3},
       .hair = Buns,
       .rope = kViolet,
       .jumps = 6,
       .ropeSpeed = 330},
      {.setting = Setting::Park,
       .cameraYaw = 14,
       .cameraPitch = 30,
       .variant = 2,
       .outfits = {3, 2, 2},
       .hair = Braids,
       .rope = kBlue,
       .jumps = 7,
       .ropeSpeed = 360},
      {.setting = Setting::Beach,
       .cameraYaw = -12,
       .cameraPitch = 22,
       .variant = 3,
       .outfits = {4, 4, 4},
       .hair = Ponytail,
       .rope = kPink,
       .jumps = 8,
       .ropeSpeed = 390},
      {.setting = Setting::Snow,
       .cameraYaw = 0,
       .cameraPitch = 24,
       .variant = 4,
       .outfits = {2, 3, 1},
       .hair = Bob,
       .rope = kNavy,
       .jumps = 10,
       .ropeSpeed = 420},
  };
  return kLevels;
}

}  // namespace Hometide::JumpingRope
