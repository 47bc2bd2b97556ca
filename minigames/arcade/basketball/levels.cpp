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
  constexpr Skybox kWinter{.top = Hex(0x8DB8F2), .horizon = Hex(0xE6F0FF), .bottom = Hex(0xF2F6FF)};
  using enum Court::Setting;
  // Each level plays somewhere else, seen from further round or more side on, moves the father back, moves or
  // raises the hoop, or puts more in the way of the throw. The outfits suit the place: shorts by the sea,
  // long sleeves in the snow. In the park the girl watches up close, out on the court beside the blocks,
  // rather than from beyond the hoop.
  static const std::vector<Level> levels{
      {0, kBlue, kLeather, {1.2f, 3.5f}, -2.4f, 4, 2, {}, 0, kMorning, Garden, 0, 0, {3.0f, 0, 3.2f}},
      {1,
       kViolet,
       kYellow,
       {1.8f, 4.1f},
       -2.7f,
       5,
       3,
       {},
       2,
       kPeach,
       Park,
       1,
       1,
       {-1.35f, 0, -0.7f},
       0,
       14,
       28},
      {2,
       kTeal,
       kRed,
       {1.5f, 3.7f},
       -3.2f,
       5,
       3,
       {{-0.2f, 4.9f}},
       0,
       kMintSky,
       Beach,
       2,
       4,
       {4.0f, 0, 3.6f},
       0.6f},
      {3,
       kPink,
       kViolet,
       {2.0f, 4.15f},
       -2.9f,
       4,
       3,
       {{-0.1f, 5.6f}, {0.5f, 4.4f}},
       3,
       kLilacSky,
       Driveway,
       4,
       3,
       {4.2f, 0, 2.9f},
       0,
       14,
       33},
      {4,
       kNavy,
       kLeather,
       {2.2f, 3.9f},
       -3.4f,
       5,
       4,
       {{-0.7f, 4.7f}, {-0.1f, 6.1f}},
       2,
       kWinter,
       Snow,
       3,
       2,
       {4.0f, 0, 3.0f},
       0,
       22},
  };
  return levels;
}

}  // namespace Hometide::Basketballv2
