#include "minigames/hair/jumping_rope/levels.h"

#include "art/palette.h"

namespace Hometide::JumpingRope {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum HairStyle;
  // The more squarely the camera faces the rope, the harder it is to see it coming; and the rope turns
  // faster day by day.
  static const std::vector<Level> kLevels{
      {.cameraYaw = 24,
       .cameraPitch = 20,
       .variant = 0,
       .hair = Pigtails,
       .rope = kRed,
       .jumps = 5,
       .ropeSpeed = 300},
      {.cameraYaw = -24,
       .cameraPitch = 16,
       .variant = 1,
       .hair = Buns,
       .rope = kViolet,
       .jumps = 6,
       .ropeSpeed = 330},
      {.cameraYaw = 14,
       .cameraPitch = 30,
       .variant = 2,
       .hair = Braids,
       .rope = kBlue,
       .jumps = 7,
       .ropeSpeed = 360},
      {.cameraYaw = -12,
       .cameraPitch = 12,
       .variant = 3,
       .hair = Ponytail,
       .rope = kPink,
       .jumps = 8,
       .ropeSpeed = 390},
      {.cameraYaw = 0,
       .cameraPitch = 18,
       .variant = 4,
       .hair = Bob,
       .rope = kNavy,
       .jumps = 10,
       .ropeSpeed = 420},
  };
  return kLevels;
}

}  // namespace Hometide::JumpingRope
