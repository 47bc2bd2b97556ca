#include "minigames/arcade/bowling/levels.h"

#include "art/palette.h"

namespace Hometide::ToiletPaperBowling {

const std::vector<Level>& Levels() {
  using namespace Art;
  static const std::vector<Level> levels{
      // A slanting row too long for one ball; a tower four rolls high, wider than the ball;
      // two wedges; a wall across the lane with a sentry before each end, taken one side at
      // a time; and a castle with two outposts.
      {Setting::Hallway,
       1,
       Hex(0xBFE3F7),
       kBlue,
       kRed,
       kPink,
       {{-.9f, 0, 0}, {-.3f, 0, .9f}, {.4f, 0, 1.8f}, {1.0f, 0, 2.7f}}},
      {
          Setting::Bathroom,
          0,
          Hex(0xC9F0E6),
          kTeal,
          kViolet,
          kOrange,
          {{-.66f, 0, 1.3f},
           {-.18f, 0, 1.3f},
           {.3f, 0, 1.3f},
           {.78f, 0, 1.3f},
           {-.42f, 1, 1.3f},
           {.06f, 1, 1.3f},
           {.54f, 1, 1.3f},
           {-.18f, 2, 1.3f},
           {.3f, 2, 1.3f},
           {.06f, 3, 1.3f}},
      },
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
       {{-.66f, 0, 1.8f},
        {-.18f, 0, 1.8f},
        {.3f, 0, 1.8f},
        {.78f, 0, 1.8f},
        {-.42f, 1, 1.8f},
        {.06f, 1, 1.8f},
        {.54f, 1, 1.8f},
        {-.9f, 0, .6f},
        {1.02f, 0, .6f}}},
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
