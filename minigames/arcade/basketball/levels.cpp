#include "minigames/arcade/basketball/levels.h"

#include "art/palette.h"

namespace Hometide::Basketballv2 {

const std::vector<Level>& Levels() {
  using namespace Art;
  constexpr Color kLeather = Hex(0xFF8327);
  constexpr Skybox kMorning{.top = Hex(0x5BB8F5), .horizon = Hex(0xC9EBFF), .bottom = Hex(0xD6F2F0)};
  constexpr Skybox kPeach{.top = Hex(0x86C4F2), .horizon = Hex(0xFFE2D2), .bottom = Hex(0xFFEDE2)};
  constexpr Skybox kMintSky{.top = Hex(0x62C6DE), .horizon = Hex(0xD4F6EA), .bottom = Hex(0xE2F7EE)};
  constexpr Skybox kLilacSky{.top = Hex(0x9A9CF0), .horizon = Hex(0xF4DCF0), .bottom = Hex(0xF7E8F3)};
  constexpr Skybox kGolden{.top = Hex(0x7AB2EE), .horizon = Hex(0xFFE0AE), .bottom = Hex(0xFFF0D4)};
  static const std::vector<Level> levels{
      {0, kBlue, kLeather, {1.4f, 3.6f}, 5, 2, {}, kMorning},
      {1, kViolet, kYellow, {1.8f, 4.1f}, 5, 3, {}, kPeach},
      {2, kTeal, kRed, {1.8f, 3.7f}, 5, 3, {{0, 4.9f}}, kMintSky},
      {3, kPink, kViolet, {1.8f, 4.1f}, 4, 3, {{-0.1f, 5.6f}, {0.1f, 4.3f}}, kLilacSky},
      {4, kNavy, kLeather, {1.9f, 3.9f}, 5, 4, {{-0.05f, 4.7f}, {0.1f, 6.1f}}, kGolden},
  };
  return levels;
}

}  // namespace Hometide::Basketballv2
