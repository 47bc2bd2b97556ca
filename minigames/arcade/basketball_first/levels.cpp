#include "minigames/arcade/basketball_first/levels.h"

namespace Hometide::Basketball {

const std::vector<Level>& Levels() {
  using enum Ground;
  using enum Facade;
  using Court::Setting;
  // From beside the garage, so that the faces of whoever throws show. The hoop is on the garage's front.
  constexpr Art::View kFromRight{.lookAt = {-1.1f, 3.3f, 3.6f}, .width = 4.6f, .pitch = 13, .yaw = -55};
  constexpr Art::View kFromLeft{.lookAt = {1.2f, 3.45f, 3.6f}, .width = 5.1f, .pitch = 13, .yaw = 55};
  constexpr Art::View kFromRightHigh{.lookAt = {-1.6f, 3.5f, 3.4f}, .width = 5.3f, .pitch = 19, .yaw = -47};
  // Along the wall from further out, so that the girl stands before her father rather than between him and
  // the wall.
  constexpr Art::View kAlongTheWall{.lookAt = {1.65f, 3.4f, 2.9f}, .width = 5.9f, .pitch = 16, .yaw = 62};
  // Up at the high ring from close by the wall, with the girl waiting her turn out on the yard.
  constexpr Art::View kUnderTheRing{.lookAt = {-1.55f, 3.85f, 2.9f}, .width = 5.8f, .pitch = 12, .yaw = -40};
  constexpr Skybox kMorning{.top = Hex(0x5BB8F5), .horizon = Hex(0xC9EBFF), .bottom = Hex(0xD6F2F0)};
  constexpr Skybox kPeach{.top = Hex(0x86C4F2), .horizon = Hex(0xFFE2D2), .bottom = Hex(0xFFEDE2)};
  constexpr Skybox kMintSky{.top = Hex(0x62C6DE), .horizon = Hex(0xD4F6EA), .bottom = Hex(0xE2F7EE)};
  constexpr Skybox kGolden{.top = Hex(0x7AB2EE), .horizon = Hex(0xFFE0AE), .bottom = Hex(0xFFF0D4)};
  constexpr Skybox kWinter{.top = Hex(0x8DB8F2), .horizon = Hex(0xE6F0FF), .bottom = Hex(0xF2F6FF)};
  // Each level has its own wall and place: the garage, a beach hut, the garden shed, the garage in the
  // snow and the school yard's wall on the street. The hoop rises and moves along the wall, the father steps
  // back, and toy blocks get in the way.
  // clang-format off
  static const std::vector<Level> levels{
      {0, Asphalt, false, kFromRight, {0, 3.6f}, {-3.0f, 0, 3.0f}, {}, 0, kMorning, Garage, Setting::Garden, false, -1, -2.2f},
      {1, Sand, false, kFromLeft, {0.5f, 4.0f}, {3.2f, 0, 2.9f}, Vec3(2.1f, 0, 4.55f), 2, kPeach, BeachHut, Setting::Beach, false, 2},
      {2, Stone, false, kFromRightHigh, {-0.5f, 4.2f}, {-3.5f, 0, 2.5f}, Vec3(-2.6f, 0, 4.45f), 2, kMintSky, Shed, Setting::Park, false, 1},
      {3, Ground::Snow, true, kAlongTheWall, {0.7f, 4.35f}, {5.3f, 0, 3.5f}, Vec3(4.5f, 0, 1.7f), 3, kWinter, Garage, Setting::Snow, true, 3},
      {4, SolidColor, false, kUnderTheRing, {-0.6f, 4.5f}, {-1.7f, 0, 1.9f}, Vec3(-3.5f, 0, 2.4f), 0, kGolden, BrickWall, Setting::Driveway},
  };
  // clang-format on
  return levels;
}

}  // namespace Hometide::Basketball
