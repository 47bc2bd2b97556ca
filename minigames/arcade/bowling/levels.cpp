#include "minigames/arcade/bowling/levels.h"

#include "art/palette.h"

namespace Hometide::ToiletPaperBowling {

const std::vector<Level>& Levels() {
  using namespace Art;
  static const std::vector<Level> levels{
      // A wedge, a tower, two wedges, a diamond, and a castle with two outposts.
      {Setting::Hallway,
       1,
       Hex(0xBFE3F7),
       kBlue,
       kRed,
       kPink,
       {{.25f, 0, .5f}, {0, 0, 1.0f}, {.5f, 0, 1.0f}}},
      {Setting::Bathroom,
       0,
       Hex(0xC9F0E6),
       kTeal,
       kViolet,
       kOrange,
       {{-.42f, 0, .9f}, {.06f, 0, .9f}, {.54f, 0, .9f}, {-.18f, 1, .9f}, {.3f, 1, .9f}, {.06f, 2, .9f}}},
      {Setting::Playroom,
       2,
       Hex(0xFFE6A8),
       kOrange,
       kBlue,
       kGreen,
       {{-.72f, 0, .4f},
        {-.97f, 0, .9f},
        {-.47f, 0, .9f},
        {.84f, 0, .9f},
        {.59f, 0, 1.4f},
        {1.09f, 0, 1.4f},
        {.84f, 1, 1.4f}}},
      {Setting::Washroom,
       3,
       Hex(0xDCD3FA),
       kViolet,
       kTeal,
       kBlue,
       {{.06f, 0, .0f},
        {-.24f, 0, .55f},
        {.36f, 0, .55f},
        {-.54f, 0, 1.1f},
        {.06f, 0, 1.1f},
        {.66f, 0, 1.1f},
        {-.24f, 0, 1.65f},
        {.36f, 0, 1.65f},
        {.06f, 0, 2.2f}}},
      {Setting::LivingRoom,
       4,
       Hex(0xFFD9C7),
       kRed,
       kGreen,
       kRed,
       {{-1.05f, 0, .2f},
        {-1.05f, 1, .2f},
        {1.17f, 0, .2f},
        {1.17f, 1, .2f},
        {.06f, 0, .6f},
        {-.42f, 0, 1.5f},
        {.06f, 0, 1.5f},
        {.54f, 0, 1.5f},
        {-.18f, 1, 1.5f},
        {.3f, 1, 1.5f},
        {.06f, 2, 1.5f}}},
  };
  return levels;
}

}  // namespace Hometide::ToiletPaperBowling
