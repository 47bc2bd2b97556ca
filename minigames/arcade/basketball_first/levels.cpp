#include "minigames/arcade/basketball_first/levels.h"

namespace Hometide::Basketball {

const std::vector<Level>& Levels() {
  using enum Ground;
  // From beside the garage, so that the faces of whoever throws show. The hoop is on the garage at x 0.
  constexpr Art::View kFromRight{.lookAt = {-1.1f, 3.45f, 3.6f}, .width = 4.6f, .pitch = 13, .yaw = -55};
  constexpr Art::View kFromLeft{.lookAt = {1.1f, 3.45f, 3.6f}, .width = 4.6f, .pitch = 13, .yaw = 55};
  constexpr Art::View kFromRightHigh{.lookAt = {-1.1f, 3.35f, 3.5f}, .width = 4.8f, .pitch = 19, .yaw = -47};
  constexpr Skybox kMorning{.top = Hex(0x5BB8F5), .horizon = Hex(0xC9EBFF), .bottom = Hex(0xD6F2F0)};
  constexpr Skybox kPeach{.top = Hex(0x86C4F2), .horizon = Hex(0xFFE2D2), .bottom = Hex(0xFFEDE2)};
  constexpr Skybox kMintSky{.top = Hex(0x62C6DE), .horizon = Hex(0xD4F6EA), .bottom = Hex(0xE2F7EE)};
  constexpr Skybox kLilacSky{.top = Hex(0x9A9CF0), .horizon = Hex(0xF4DCF0), .bottom = Hex(0xF7E8F3)};
  constexpr Skybox kGolden{.top = Hex(0x7AB2EE), .horizon = Hex(0xFFE0AE), .bottom = Hex(0xFFF0D4)};
  static const std::vector<Level> levels{
      {0, Asphalt, false, kFromRight, {-3.1f, 0, 2.95f}, {}, kMorning},
      {1, Asphalt, true, kFromLeft, {3.1f, 0, 2.95f}, Vec3(2.3f, 0, 4.45f), kPeach},
      {2, Stone, false, kFromRightHigh, {-3.0f, 0, 2.7f}, Vec3(-2.3f, 0, 4.45f), kMintSky},
      {3, Asphalt, true, kFromLeft, {3.2f, 0, 2.85f}, Vec3(2.4f, 0, 4.4f), kLilacSky},
      {4, SolidColor, false, kFromRightHigh, {-3.1f, 0, 2.6f}, Vec3(-2.4f, 0, 4.4f), kGolden},
  };
  return levels;
}

}  // namespace Hometide::Basketball
