#include "minigames/arcade/basketball_first/levels.h"

namespace Hometide::Basketball {

const std::vector<Level>& Levels() {
  using enum Ground;
  constexpr Art::View kNear{.lookAt = {-0.6f, 3.6f, 2}, .width = 6.2f, .pitch = 12, .yaw = -20};
  constexpr Art::View kFromLeft{.lookAt = {0, 3.6f, 2}, .width = 6.8f, .pitch = 14, .yaw = 24};
  constexpr Art::View kFromRight{.lookAt = {0, 3.6f, 2}, .width = 6.8f, .pitch = 17, .yaw = -24};
  static const std::vector<Level> levels{
      {0, Asphalt, false, kNear, {-1.6f, 0, -0.2f}},
      {1, Asphalt, true, kFromLeft, {1.3f, 0, -0.4f}, Vec3(-2.3f, 0, 2)},
      {2, Stone, false, kFromRight, {-1.3f, 0, -0.4f}, Vec3(2.3f, 0, 2)},
      {3, Asphalt, true, kFromLeft, {0.9f, 0, -1.2f}, Vec3(-2.4f, 0, 1.4f)},
      {4, SolidColor, false, kFromRight, {-0.7f, 0, -1.7f}, Vec3(2.4f, 0, 1.4f)},
  };
  return levels;
}

}  // namespace Hometide::Basketball
