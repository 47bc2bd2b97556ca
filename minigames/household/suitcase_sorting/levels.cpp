/*
 * Lists the five trips of the game, each entry giving its look, grid and pieces in the order of
 * the fields in Level.
 */
#include "minigames/household/suitcase_sorting/levels.h"

#include "art/palette.h"

namespace Hometide::SuitcaseSorting {

const std::vector<Level>& Levels() {
  using namespace Art;
  using enum ItemTypes;
  using enum CaseTypes;
  constexpr Color kDenim = Hex(0x4F86D9);
  // Made on the first call and kept until the program ends, so a reference to a level stays valid
  // while its scene is built. In every level the pieces fill the grid without gaps or overlaps,
  // going by the cells from MakeGarment: Sleepover has 4 by 3 = 12 cells, of which the shirt takes
  // 4 and the slippers, shorts, socks and trainers 2 each. Moving or swapping a piece means
  // refitting its neighbours.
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
        {Sock, {2, 2}, kRed},
        {Shoe_02, {3, 0}, kTeal}},
       Surface::Quilt},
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
        {LeatherBag, {2, 2}, kViolet}},
       Surface::Towel},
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
        {Panduf, {2, 1}, kViolet},
        {Sock, {0, 2}, kOrange}},
       Surface::Plaid},
      {"City",
       "🎡",
       3,
       HardCase,
       kViolet,
       {{5, 3}},
       {{LeatherBag, {0, 0}, kOrange},
        {Shoe_02, {2, 0}, kBlue},
        {Shirt, {3, 0}, kPink},
        {Pants_01, {0, 1}, kNavy},
        {Hat_02, {2, 2}, kTeal},
        {Heel, {3, 2}, kRed}},
       Surface::Carpet},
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
        {Slipper_03, {0, 2}, kOrange},
        {Shirt, {1, 2}, kBlue},
        {Heel, {3, 2}, kPink},
        {Sock, {3, 3}, kGreen}},
       Surface::Atlas},
  };
  return levels;
}

}  // namespace Hometide::SuitcaseSorting
