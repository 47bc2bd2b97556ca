/*
 * Holds the train levels, each with its colours and its circuit plan.
 */
#include "minigames/arcade/train/levels.h"

#include "art/palette.h"

namespace Hometide::Train {

const std::vector<Level>& Levels() {
  using namespace Art;
  // Built on the first call and kept, so references to a level stay valid. No wrong step is below
  // 3, where the train waits.
  static const std::vector<Level> levels{
      {"Oval", Hex(0xA8E08A), kRed, {{0, 0}, "RRRUUUULLLDDDD", {5, 7, 12}}},
      {"Boot", Hex(0x9FE3C0), kBlue, {{0, 0}, "RRRUULUULLDDDD", {5, 6, 10, 12}}},
      {"Horseshoe", Hex(0xE4DAF5), kViolet, {{0, 0}, "RRRUUUULDDLUULDDDD", {5, 7, 10, 12, 14, 16}}},
      {"Eight", Hex(0xDDF0FA), kPink, {{0, 0}, "RRUUUURDDLLLDD", {3, 5, 6, 7, 9, 11, 12}}},
      {"Serpent",
       Hex(0xC4E67E),
       kTeal,
       {{0, 0}, "RRRULLURRUULDLULDDDD", {4, 5, 6, 8, 9, 11, 13, 14, 16, 18}}},
  };
  return levels;
}

}  // namespace Hometide::Train
