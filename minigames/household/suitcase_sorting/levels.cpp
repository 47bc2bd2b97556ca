#include "minigames/household/suitcase_sorting/levels.h"

#include "art/palette.h"

namespace Hometide::SuitcaseSorting {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum ItemTypes;
  using enum CaseTypes;
  constexpr Color kDenim = Hex(0x4F86D9);
  static const std::vector<Level> levels{
      {"Sleepover",
       "🌙",
       0,
       OldCase,
       kPink,
       {{4, 3}},
       {{Shirt, {0, 0}, kYellow},
        {Panduf, {2, 0}, kPink},
        {Pants_02, {0, 2}, kViolet},
        {Sock, {3, 0}, kRed},
        {Shoe_02, {3, 1}, kTeal}}},
      {"Seaside",
       "🏝️",
       1,
       HardCase,
       kTeal,
       {{4, 3}},
       {{Slipper_03, {0, 0}, kPink},
        {Hat_01, {1, 0}, kRed},
        {Slipper_04, {3, 0}, kBlue},
        {Pants_02, {0, 2}, kOrange},
        {LeatherBag, {2, 2}, kViolet}}},
      {"Mountains",
       "🏔️",
       4,
       OldCase,
       Hex(0xD9824B),
       {{5, 3}},
       {{Pants_01, {0, 0}, kDenim},
        {Hat_02, {2, 0}, kRed},
        {Shirt, {3, 1}, kGreen},
        {Boot, {3, 0}, kYellow},
        {Boot, {4, 0}, kYellow},
        {Panduf, {2, 1}, kViolet},
        {Sock, {0, 2}, kOrange},
        {Sock, {1, 2}, kTeal}}},
      {"City",
       "🎡",
       3,
       HardCase,
       kViolet,
       {{5, 3}},
       {{Heel, {0, 0}, kRed},
        {LeatherBag, {1, 0}, kOrange},
        {Shirt, {3, 0}, kPink},
        {Shoe_02, {0, 1}, kBlue},
        {Pants_01, {1, 1}, kNavy},
        {Heel, {3, 2}, kRed},
        {Hat_02, {4, 2}, kTeal}}},
      {"Round the world",
       "🌍",
       2,
       HardCase,
       Hex(0xFF7A66),
       {{5, 4}},
       {{Hat_01, {0, 0}, kViolet},
        {Slipper_04, {2, 0}, kGreen},
        {Pants_02, {3, 0}, kTeal},
        {Boot, {3, 1}, kRed},
        {Heel, {4, 1}, kPink},
        {Slipper_03, {0, 2}, kOrange},
        {Shirt, {1, 2}, kBlue},
        {Shoe_02, {3, 2}, kViolet},
        {Sock, {4, 2}, kGreen},
        {Hat_02, {4, 3}, kYellow}}},
  };
  return levels;
}

}  // namespace Hometide::SuitcaseSorting
